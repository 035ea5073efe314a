#include "app/gui/kit/PrintScreen.h"

#include "app/core/BmpFile.h"
#include "app/core/InfoFlags.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowNoShowMsPaintDlg.h"
#include "platform/Capture.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QFileDialog>

#include <optional>
#include <string>

namespace {

// Writes the capture; tells the user and returns false when there is no file to show.
bool WriteCapture(const QImage& image, const std::string& sPath) {
    std::optional<CDib> dib;
    if (!image.isNull()) {
        dib = DibFromImage(image);
    }
    const uint16_t nCode = WriteDibToBmpFile(dib ? &*dib : nullptr, sPath);
    if (nCode == kBmpWritten) {
        return true;
    }
    AfxMessageBox(nCode == kBmpNoDib
                      ? std::string("Veldo could not capture the drawing of this window.")
                      : "Veldo could not write the captured drawing to the file\n" + sPath,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

CDib DibFromImage(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    CDib dib = CDib::Create(pixels.width(), pixels.height(), 24);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* pRow = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            dib.SetPixelRgb(x, y, pRow[3 * x], pRow[3 * x + 1], pRow[3 * x + 2]);
        }
    }
    return dib;
}

CRect PrintScreenRect(char cLetter, int nClientWidth, int nClientHeight) {
    const double W = nClientWidth;
    const double H = nClientHeight;
    auto rect = [](double dLeft, double dTop, double dRight, double dBottom) {
        return CRect{static_cast<int>(dLeft), static_cast<int>(dTop), static_cast<int>(dRight),
                     static_cast<int>(dBottom)};
    };
    switch (cLetter) {
    case 'D':
        return rect(0.01 * W, 0.05 * H, 0.99 * W, 0.9 * H);
    case 'E':
        return rect(0.01 * W, 0.15 * H, 0.64 * W, H);
    case 'F':
    case 'G':
        return rect(0.01 * W, 0.05 * H, 0.64 * W, H);
    default:
        return rect(0, 0, W, H);
    }
}

void PrintScreen(QWidget& dialog, char cLetter, int nClientWidth, int nClientHeight) {
    // The picture is taken before the notice appears, so the notice is never part of it.
    const QImage picture =
        CaptureClientArea(dialog, PrintScreenRect(cLetter, nClientWidth, nClientHeight));
    if (ShouldShowNotice(theApp.m_sShowMsPaintNote)) {
        CShowNoShowMsPaintDlg notice(&dialog);
        notice.DoModal();
    }
    const std::string sPath =
        theApp.m_sAppDataDir + "/TemporaryFile" + std::string(1, cLetter) + ".bmp";
    if (!WriteCapture(picture, sPath)) {
        return;
    }
    // Whether the desktop refuses at once or tells later that no viewer took the picture, the
    // box says where the picture is, as the exports' box says where the table is; only the path
    // stands on a line of its own, and the sentences wrap to the box.
    const auto report = [sPath] {
        AfxMessageBox("Veldo could not open the captured drawing: no image viewer on this "
                      "computer is set to open bitmap files (.bmp). The drawing was written to "
                      "the bitmap file\n" +
                          sPath +
                          "\nOpen it in a drawing program or word processor that reads bitmap "
                          "files, and print it from there.",
                      MB_ICONINFORMATION);
    };
    if (!Services().m_pShell->Open(sPath, report)) {
        report();
    }
}

void CaptureToBitmapFile(QWidget& dialog, int nClientWidth, int nClientHeight) {
    const QImage picture = CaptureClientArea(dialog, {0, 0, nClientWidth, nClientHeight});
    QFileDialog fileDialog(&dialog);
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setDefaultSuffix(QStringLiteral("bmp"));
    fileDialog.setNameFilter(QStringLiteral("*.bmp"));
    if (CModalRunner::Run(fileDialog, "SaveFileDialog") != QDialog::Accepted ||
        fileDialog.selectedFiles().isEmpty()) {
        return;
    }
    WriteCapture(picture, fileDialog.selectedFiles().front().toStdString());
}
