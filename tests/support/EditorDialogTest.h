#pragma once
// Shared by the tests of the section editors: an open document whose modified flag the editors
// raise, and the picture a paint of a 500 x 400 client area draws (SectionClient.h).

#include "app/gui/CVeldoDoc.h"
#include "editors/gui/CSectionDrawingDlg.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "support/GridTyping.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"

#include <QCoreApplication>
#include <QImage>
#include <memory>

class CEditorDialogTest : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        m_pDoc = std::make_unique<CVeldoDoc>(&m_mainWindow);
    }
    void TearDown() override {
        m_pDoc.reset();
        CProjectDialogTest::TearDown();
    }

    QWidget m_mainWindow;
    std::unique_ptr<CVeldoDoc> m_pDoc;
};

// What a paint of the 500 x 400 client area draws.
inline CDCRecorder Picture(QDialog& dialog) {
    QImage image(500, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    static_cast<CSectionDrawingDlg&>(dialog).DrawPicture(dc, 500, 400);
    return recorder;
}
