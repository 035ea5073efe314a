/*
 * Serves as the base of the section-drawing editors, keeping the display units, the zoom scale and
 * the client size. Each paint goes through DrawPicture into the subclass's OnDraw, and each mouse
 * move becomes a position readout through the subclass's Mapping. The scale buttons only change
 * m_dScale, or the project's saved scale, and ask for a repaint, so the picture always follows the
 * current scale. The client size is stored at every paint before OnDraw runs, and Mapping and the
 * mouse test both read that stored size.
 */
#include "editors/gui/CSectionDrawingDlg.h"

#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/ButtonFaces.h"
#include "platform/CDC.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDefault = 1004;
constexpr int kSaveScale = 1023;
constexpr int kBackToSavedScale = 1024;
constexpr int kMouseZ = 1177;
constexpr int kMouseX = 1178;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kDefaultScale = 1205;
} // namespace

CSectionDrawingDlg::CSectionDrawingDlg(std::string sTemplateName, std::string sHelpTopic,
                                       QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent),
      m_dScale(theApp.m_dSavedScale) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    // Qt delivers move events without a button held only with mouse tracking on, which the live
    // readouts need.
    setMouseTracking(true);
}

void CSectionDrawingDlg::InitUnits() {
    // Read once at opening; m_factors then turns SI values into display units for readouts and
    // drawings.
    m_nUnits = theApp.m_nUnits;
    SetUnitFactors(m_factors, m_nUnits);
}

void CSectionDrawingDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMouseX, m_sMouseX);
    DDX_Text(dx, kMouseZ, m_sMouseZ);
}

QWidget* CSectionDrawingDlg::MakePanel() {
    auto* pPanel = new QWidget(this);
    pPanel->setAutoFillBackground(true);
    return pPanel;
}

QFrame* CSectionDrawingDlg::MakeScaleFrame(const char* pszBackCaption) {
    auto* pFrame = new QFrame(this);
    pFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pFrame->setAutoFillBackground(true);
    auto* pGrid = new QGridLayout(pFrame);
    // Made in the order they read, which Tab follows.
    pGrid->addWidget(AddControl<QPushButton>(kSaveScale, "Save Scale"), 0, 1);
    auto* pZoomOut = AddControl<QPushButton>(kZoomOut, QString());
    auto* pZoomIn = AddControl<QPushButton>(kZoomIn, QString());
    SetButtonFace(pZoomOut, CButtonFace::ZoomOut);
    SetButtonFace(pZoomIn, CButtonFace::ZoomIn);
    pGrid->addWidget(pZoomOut, 0, 2);
    pGrid->addWidget(pZoomIn, 0, 3);
    auto* pMouseX = AddControl<QLabel>(kMouseX, QString());
    auto* pMouseZ = AddControl<QLabel>(kMouseZ, QString());
    pMouseX->setMinimumWidth(110);
    // Each readout spans two columns of row 1, leaving row 0, column 0 free for a dialog's own
    // button.
    pGrid->addWidget(pMouseX, 1, 0, 1, 2);
    pGrid->addWidget(pMouseZ, 1, 2, 1, 2);
    pGrid->addWidget(AddControl<QPushButton>(kDefaultScale, "Defa&ult Scale"), 2, 0, 1, 2);
    pGrid->addWidget(AddControl<QPushButton>(kBackToSavedScale, pszBackCaption), 2, 2, 1, 2);
    OnClicked(kZoomIn, &CSectionDrawingDlg::OnZoomIn);
    OnClicked(kZoomOut, &CSectionDrawingDlg::OnZoomOut);
    OnClicked(kDefaultScale, &CSectionDrawingDlg::OnDefaultScale);
    OnClicked(kBackToSavedScale, &CSectionDrawingDlg::OnPreviousScale);
    OnClicked(kSaveScale, &CSectionDrawingDlg::OnSaveScale);
    return pFrame;
}

int CSectionDrawingDlg::DrawingLeftOfPanel() const {
    // QRect::right() is the last pixel inside the panel, so 1 is added: a panel at x 0 and 380
    // wide has right() 379, and the drawing starts at 380.
    return m_pEditorPanel ? m_pEditorPanel->geometry().right() + 1 : 0;
}

void CSectionDrawingDlg::LayOutEditor(QWidget* pPanel) {
    // Kept so DrawingLeftOfPanel can find the panel's edge.
    m_pEditorPanel = pPanel;
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kDefault, "&DEFAULT"));
    pButtons->addStretch();
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pRow = new QHBoxLayout;
    pRow->addWidget(pPanel);
    pRow->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    // The stretch factor 1 gives the panel's row all spare height, which keeps the buttons along
    // the bottom.
    pLayout->addLayout(pRow, 1);
    pLayout->addLayout(pButtons);
}

void CSectionDrawingDlg::Redraw() {
    // update only schedules a paint; paintEvent later draws from the members.
    update(0, 0, m_nClientWidth, m_nClientHeight);
}

void CSectionDrawingDlg::OnZoomIn() {
    // Each click multiplies the current scale, so clicks compound rather than add.
    m_dScale *= kZoomInFactor;
    Redraw();
}

void CSectionDrawingDlg::OnZoomOut() {
    m_dScale *= kZoomOutFactor;
    Redraw();
}

void CSectionDrawingDlg::OnDefaultScale() {
    m_dScale = 1.0;
    Redraw();
}

void CSectionDrawingDlg::OnPreviousScale() {
    // Returns to the scale last saved into the project, whatever zooming happened since.
    m_dScale = theApp.m_dSavedScale;
    Redraw();
}

void CSectionDrawingDlg::OnSaveScale() {
    // Written into the project, so Previous Scale and the next opening of any of these editors
    // start from it.
    theApp.m_dSavedScale = m_dScale;
    Redraw();
}

void CSectionDrawingDlg::DrawPicture(CDC& dc, int nWidth, int nHeight) {
    // Stored before OnDraw because Mapping, which OnDraw and mouseMoveEvent both use, reads this
    // size.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    OnDraw(dc);
}

void CSectionDrawingDlg::paintEvent(QPaintEvent* /*pEvent*/) {
    CDC dc(this);
    // Every paint draws the whole picture again at the widget's current size.
    DrawPicture(dc, width(), height());
}

void CSectionDrawingDlg::mouseMoveEvent(QMouseEvent* pEvent) {
    const CSectionMapping map = Mapping();
    const QPoint at = pEvent->position().toPoint();
    // Before the first paint there is no scale to read the position with.
    const bool bInside = map.IsDefined() && 5 < at.x() && at.x() < m_nClientWidth - 5 &&
                         5 < at.y() && at.y() < m_nClientHeight - 5;
    if (bInside) {
        setCursor(Qt::CrossCursor);
        const double F = m_factors.m_dLengthFactor;
        // The mapping gives section coordinates, which the length factor turns into the display
        // units shown.
        m_sMouseX = CursorReadout("X", map.SectionX(at.x()) * F, m_nUnits);
        m_sMouseZ = CursorReadout(VerticalAxis(), map.SectionZ(at.y()) * F, m_nUnits);
    } else {
        unsetCursor();
        m_sMouseX = " ";
        m_sMouseZ = " ";
    }
    // Only the readouts are shown: the fields keep what is being typed into them.
    SetControlText(GetDlgItem(kMouseX), QString::fromStdString(m_sMouseX));
    SetControlText(GetDlgItem(kMouseZ), QString::fromStdString(m_sMouseZ));
    // The base still receives the event after the readouts are set.
    CDialog::mouseMoveEvent(pEvent);
}
