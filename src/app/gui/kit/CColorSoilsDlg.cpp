/*
 * Builds the shared colour dialog from a template of controls placed in dialog units, then scales
 * those units so every text fits. A row button arms a pick by storing its row in m_nSelectedRow
 * and showing the hint, and the next left click on the client area goes through OnPickColor, which
 * maps it to a palette code and ends the pick. Palette and swatch positions come from
 * CPaletteGeometry, built from the client size recorded at the last paint. The rows hold colour
 * names and meet the project's slot codes only in OnInitDialog and OnOK, so Cancel leaves the
 * slots as they were.
 */
#include "app/gui/kit/CColorSoilsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "platform/CDC.h"
#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFirstRowButton = 1041; // 1041..1050, rows 1..10
constexpr int kHintPicture = 1120;
constexpr int kRetrieveSaved = 1109;
constexpr int kSaveForNew = 1108;
constexpr int kDefault = 1004;

// The template is laid out in dialog units of its 8-point font: at least these pixels, more
// where a text needs them (CColorSoilsDlg::LayOut).
constexpr double kUnitX = 1.5;
constexpr double kUnitY = 1.625;
// The whole template in units: at the smallest units it is 362 x 1.5 = 543 by 245 x 1.625 = 398
// pixels.
constexpr int kTemplateWidth = 362;
constexpr int kTemplateHeight = 245;

// The pixels a control needs to show its whole text: a button also its bevel and margins.
QSize TextRoom(const QWidget& control) {
    QString sText;
    int nPadding = 2;
    // A button drops its '&' mnemonic markers, which are not drawn, and adds room for its bevel; a
    // label pads by 2.
    if (const auto* pButton = qobject_cast<const QPushButton*>(&control)) {
        sText = pButton->text().remove('&');
        nPadding = 16;
    } else if (const auto* pLabel = qobject_cast<const QLabel*>(&control)) {
        sText = pLabel->text();
    }
    // Frames and other controls without text give an empty size, so LayOut's maximum is never
    // raised by them.
    if (sText.isEmpty())
        return {};
    const QFontMetrics metrics(control.font());
    return {metrics.horizontalAdvance(sText) + nPadding, metrics.height() + nPadding};
}

// Transparent to the mouse so that a click over the framed palette reaches the dialog's
// mouseReleaseEvent and picks a colour.
QFrame* SunkenFrame(QWidget* pParent) {
    auto* pFrame = new QFrame(pParent);
    pFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pFrame;
}

// The four bounds are two corners, read the same way by InvalidateArea.
void FillBounds(CDC& dc, const std::array<int, 4>& bounds, int nCode) {
    dc.FillRect(CRect{bounds[0], bounds[1], bounds[2], bounds[3]}, CBrush(PaletteColor(nCode)));
}
} // namespace

CColorSoilsDlg::CColorSoilsDlg(const CLook& look, std::array<int, kColorSlots>& colorSlots,
                               QWidget* pParent)
    : CDialog(look.sTemplateName, look.sHelpTopic, pParent), m_look(look), m_pSlots(&colorSlots) {
    setWindowTitle(look.sTitle);
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    QFont dialogFont("Arial");
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    auto place = [this](QWidget* pControl, int x, int y, int nWidth, int nHeight) {
        m_template.push_back({pControl, QRect(x, y, nWidth, nHeight)});
    };
    place(SunkenFrame(this), 7, 7, 205, 190);
    auto* pHeading = new QLabel("Assigned Color", this);
    place(pHeading, look.labelIds[0] ? 91 : 86, 10, 67, 8);
    for (int k = 0; k < kColorSlots; ++k) {
        const int nId = look.labelIds[k];
        QLabel* pLabel =
            nId ? AddControl<QLabel>(nId, QString())
                : new QLabel(QString::fromStdString("Foundation layer #" + IntText(k + 1) + "," +
                                                    IntText(k + 11)),
                             this);
        place(pLabel, 12, 27 + 17 * k, nId ? 85 : 80, 8);
        // Row ten takes its mnemonic on the 0, "1&0", so that it does not share Alt+1 with row
        // one.
        const QString sCaption =
            k < 9 ? QString::fromStdString("&" + IntText(k + 1) + " Click to modify")
                  : QString("1&0 Click to modify");
        auto* pButton = AddControl<QPushButton>(kFirstRowButton + k, sCaption);
        place(pButton, 146, 24 + 17 * k, 63, 14);
        // k is captured by value, so each button selects its own row.
        connect(pButton, &QPushButton::clicked, this, [this, k] { OnSelectRow(k); });
    }
    place(SunkenFrame(this), 216, 7, 139, 191);
    auto* pHint =
        AddControl<QLabel>(kHintPicture, QString::fromUtf8("Click on desired color  \u2197"));
    place(pHint, 137, 200, 111, 13);
    place(AddControl<QPushButton>(kRetrieveSaved, "Retrieve Saved Colors"), 7, 210, 85, 14);
    place(AddControl<QPushButton>(kSaveForNew, "Save for New Projects"), 96, 210, 84, 14);
    place(AddControl<QPushButton>(kDefault, "&DEFAULT"), 7, 225, 50, 14);
    place(AddControl<QPushButton>(IDOK, "&OK"), look.labelIds[0] ? 245 : 242, 225, 50, 14);
    place(AddControl<QPushButton>(IDCANCEL, "&Cancel"), 305, 225, 50, 14);
    place(AddDialogIdLabel(), look.labelIds[0] ? 253 : 257, look.labelIds[0] ? 211 : 210,
          look.labelIds[0] ? 108 : 99, 8);

    OnClicked(kDefault, &CColorSoilsDlg::OnDefaultColors);
    OnClicked(kSaveForNew, &CColorSoilsDlg::SaveColorsForNewProjects);
    OnClicked(kRetrieveSaved, &CColorSoilsDlg::RetrieveSavedColors);
}

bool CColorSoilsDlg::OnInitDialog() {
    // The rows are filled from the slots before the base initialisation runs.
    SetColorRowsFromCodes(m_sRowColor, *m_pSlots);
    CDialog::OnInitDialog();
    ShowHint(false);
    // Laid out after initialisation, when the controls hold the texts they will show.
    LayOut();
    return true;
}

void CColorSoilsDlg::LayOut() {
    // The dialog grows as a whole, so that the swatches and the palette, which stand at fixed
    // fractions of the client area, keep their places beside the rows.
    double dUnitX = kUnitX;
    double dUnitY = kUnitY;
    // Each control asks for its text's pixels per template unit; a 63-unit button whose text needs
    // 120 pixels raises dUnitX to about 1.9 for every control.
    for (const auto& [pControl, units] : m_template) {
        const QSize room = TextRoom(*pControl);
        dUnitX = std::max(dUnitX, static_cast<double>(room.width()) / units.width());
        dUnitY = std::max(dUnitY, static_cast<double>(room.height()) / units.height());
    }
    for (const auto& [pControl, units] : m_template) {
        // Positions are truncated but sizes rounded up, so a control never ends up narrower than
        // its text needs.
        pControl->setGeometry(static_cast<int>(units.x() * dUnitX),
                              static_cast<int>(units.y() * dUnitY),
                              static_cast<int>(std::ceil(units.width() * dUnitX)),
                              static_cast<int>(std::ceil(units.height() * dUnitY)));
    }
    setFixedSize(static_cast<int>(kTemplateWidth * dUnitX),
                 static_cast<int>(kTemplateHeight * dUnitY));
}

void CColorSoilsDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawColorPalette(dc, width(), height());
}

void CColorSoilsDlg::DrawColorPalette(CDC& dc, int nWidth, int nHeight) {
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    const CPaletteGeometry geometry = Geometry();
    // The palette is painted only while a pick waits; swatch j, i has code 10 + 10j + i, so row 2,
    // column 3 is code 33 and the codes run 10 to 59.
    if (m_nSelectedRow != -1) {
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 10; ++i)
                FillBounds(dc, geometry.SwatchBounds(j, i), 10 + 10 * j + i);
        }
    }
    for (int k = 0; k < kColorSlots; ++k) {
        // A name without a code gives 0, and the row shows no swatch.
        if (const int nCode = ColorCodeOfName(m_sRowColor[k]))
            FillBounds(dc, geometry.RowSwatchBounds(k), nCode);
    }
}

void CColorSoilsDlg::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton)
        OnPickColor(pEvent->position().x(), pEvent->position().y());
    CDialog::mouseReleaseEvent(pEvent);
}

void CColorSoilsDlg::OnPickColor(double x, double y) {
    if (m_nSelectedRow == -1)
        return;
    const CPaletteGeometry geometry = Geometry();
    // CodeAt gives 0 beside the palette, which leaves the row's name unchanged.
    if (const int nCode = geometry.CodeAt(x, y))
        m_sRowColor[m_nSelectedRow] = ColorNameOfCode(nCode);
    // Any click ends the pick; one beside the palette leaves the row as it was.
    m_nSelectedRow = -1;
    ShowHint(false);
    // Both areas are repainted: the palette vanishes and the picked row's swatch changes.
    InvalidateArea(geometry.PaletteArea());
    InvalidateArea(geometry.RowSwatchColumn());
}

void CColorSoilsDlg::OnSelectRow(int nRow) {
    m_nSelectedRow = nRow;
    ShowHint(true);
    // Pushes the rows to the controls.
    UpdateData(false);
    InvalidateArea(Geometry().PaletteArea());
}

void CColorSoilsDlg::OnDefaultColors() {
    m_sRowColor = DefaultColorRows(m_look.eSet);
    InvalidateArea(Geometry().RowSwatchColumn());
}

void CColorSoilsDlg::SaveColorsForNewProjects() {
    const auto path = ColorFilePath(theApp.m_sAppDataDir, m_look.eSet);
    // Without a word the user would expect the colours of the next project to come from a file
    // that was never written.
    if (!WriteColorFile(path, m_sRowColor)) {
        AfxMessageBox("The colors could not be saved in\n" + path.string() +
                      "\nCheck that the folder exists and may be written.");
    }
}

void CColorSoilsDlg::RetrieveSavedColors() {
    // A colour file that cannot be read gives the defaults instead.
    if (!ReadColorFile(ColorFilePath(theApp.m_sAppDataDir, m_look.eSet), m_sRowColor))
        m_sRowColor = DefaultColorRows(m_look.eSet);
    InvalidateArea(Geometry().RowSwatchColumn());
}

void CColorSoilsDlg::OnOK() {
    // A field that fails the exchange keeps the dialog open and the slots unchanged.
    if (!UpdateData(true))
        return;
    *m_pSlots = ColorCodesOfRows(m_sRowColor);
    EndDialog(IDOK);
}

void CColorSoilsDlg::ShowHint(bool bShown) {
    if (QWidget* pHint = GetDlgItem(kHintPicture))
        pHint->setVisible(bShown);
}

void CColorSoilsDlg::InvalidateArea(const std::array<int, 4>& bounds) {
    update(QRect(QPoint(bounds[0], bounds[1]), QPoint(bounds[2], bounds[3])));
}
