#include "app/gui/kit/CSectionRunDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/CHowPrintReportDlg.h"
#include "app/gui/PrintScreen.h"
#include "editors/core/SectionMapping.h"

#include <QVBoxLayout>

namespace {
constexpr int kSaveScale = 1023;
constexpr int kBackToSavedScale = 1024;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kDefaultScale = 1205;
} // namespace

CSectionRunDlg::CSectionRunDlg(std::string sTemplateName, std::string sHelpTopic,
                               char cPrintScreenLetter, QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent),
      m_dScale(theApp.m_dSavedScale), m_cPrintScreenLetter(cPrintScreenLetter) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    QFont dialogFont("Arial");
    dialogFont.setPointSize(8);
    setFont(dialogFont);
}

CDrawingArea* CSectionRunDlg::MakeDrawingArea(int nWidth, int nHeight) {
    m_pDrawing = new CDrawingArea(this);
    m_pDrawing->setFixedSize(nWidth, nHeight);
    m_pDrawing->setMouseTracking(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pDrawing);
    return m_pDrawing;
}

void CSectionRunDlg::WireScaleButtons() {
    OnClicked(kZoomIn, &CSectionRunDlg::OnZoomIn);
    OnClicked(kZoomOut, &CSectionRunDlg::OnZoomOut);
    OnClicked(kDefaultScale, &CSectionRunDlg::OnDefaultScale);
    OnClicked(kSaveScale, &CSectionRunDlg::OnSaveScale);
    OnClicked(kBackToSavedScale, &CSectionRunDlg::OnBackToSavedScale);
}

void CSectionRunDlg::AddMenuItem(QMenuBar& bar, const char* pszPopup, const char* pszText, int nId,
                                 std::function<void()> handler) {
    const QString sPopup = QString::fromUtf8(pszPopup);
    QMenu*& pMenu = m_popups[sPopup];
    if (!pMenu) {
        pMenu = bar.addMenu(sPopup);
        connect(pMenu, &QMenu::aboutToShow, this, [this] { OnInitMenuPopup(); });
    }
    if (!pszText) {
        pMenu->addSeparator();
        return;
    }
    QAction* pAction = pMenu->addAction(QString::fromUtf8(pszText));
    pAction->setObjectName(QString::number(nId));
    m_menuItems[nId] = pAction;
    if (handler) {
        connect(pAction, &QAction::triggered, this, handler);
    } else {
        pAction->setEnabled(false);
    }
}

void CSectionRunDlg::UpdateSurchargeItems(int nProportionateId, int bProportionate, int nUniformId,
                                          int bUniform) {
    const bool bEmbankment = theApp.m_nGeometryType != 0;
    QAction* pProportionate = MenuItem(nProportionateId);
    pProportionate->setEnabled(bUniform == 0 && bEmbankment);
    pProportionate->setChecked(bProportionate == 1);
    QAction* pUniform = MenuItem(nUniformId);
    pUniform->setEnabled(bProportionate == 0 && bEmbankment);
    pUniform->setChecked(bUniform == 1);
}

void CSectionRunDlg::Repaint() {
    m_pDrawing->update();
}

void CSectionRunDlg::OnZoomIn() {
    m_dScale *= kZoomInFactor;
    Repaint();
}

void CSectionRunDlg::OnZoomOut() {
    m_dScale *= kZoomOutFactor;
    Repaint();
}

void CSectionRunDlg::OnDefaultScale() {
    m_dScale = 1.0;
    Repaint();
}

void CSectionRunDlg::OnSaveScale() {
    theApp.m_dSavedScale = m_dScale;
}

void CSectionRunDlg::OnBackToSavedScale() {
    m_dScale = theApp.m_dSavedScale;
    Repaint();
}

// The drawing area is the client area below the menu bar, and of a fixed size: the size its
// paints draw on.
void CSectionRunDlg::OnCaptureToBitmapFile() {
    CaptureToBitmapFile(*m_pDrawing, m_pDrawing->width(), m_pDrawing->height());
}

void CSectionRunDlg::OnPrintScreen() {
    PrintScreen(*m_pDrawing, m_cPrintScreenLetter, m_pDrawing->width(), m_pDrawing->height());
}

void CSectionRunDlg::OnPrintReport() {
    CHowPrintReportDlg notice(this);
    notice.DoModal();
}
