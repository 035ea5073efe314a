#include "app/gui/kit/CSectionRunDlg.h"

#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CHowPrintReportDlg.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/PrintScreen.h"

#include <QVBoxLayout>

using namespace section_run;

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

void CSectionRunDlg::UpdateSurchargeItems() {
    const bool bEmbankment = theApp.m_nGeometryType != 0;
    QAction* pProportionate = MenuItem(kSurchargeProportionate);
    pProportionate->setEnabled(m_bSurchargeUniform == 0 && bEmbankment);
    pProportionate->setChecked(m_bSurchargeProportionate == 1);
    QAction* pUniform = MenuItem(kSurchargeUniform);
    pUniform->setEnabled(m_bSurchargeProportionate == 0 && bEmbankment);
    pUniform->setChecked(m_bSurchargeUniform == 1);
}

void CSectionRunDlg::WireSurchargeItems(std::function<CSurchargeSection()> fnSection,
                                        CSurchargeFault pFault, CSurchargeSampling pSampling) {
    MenuItem(kSurchargeProportionate)->setCheckable(true);
    MenuItem(kSurchargeUniform)->setCheckable(true);
    m_surchargeSection = std::move(fnSection);
    m_pSurchargeFault = pFault;
    m_pSurchargeSampling = pSampling;
}

void CSectionRunDlg::OnSurchargeProportionate() {
    m_bSurchargeProportionate = m_bSurchargeProportionate == 1 ? 0 : 1;
    UpdateSurchargeDiagram();
}

void CSectionRunDlg::OnSurchargeUniform() {
    m_bSurchargeUniform = m_bSurchargeUniform == 1 ? 0 : 1;
    UpdateSurchargeDiagram();
}

// A project the diagram cannot be taken from, or a diagram that gave up (Error No.2153), is
// refused with its message and both representations go off: such a diagram is not shown.
void CSectionRunDlg::UpdateSurchargeDiagram() {
    if (!UpdateData(true)) {
        return;
    }
    const CSurchargeSection section = m_surchargeSection();
    if (const auto fault = m_pSurchargeFault(theApp, section.dRefZ, section.dSectionX)) {
        m_bSurchargeProportionate = m_bSurchargeUniform = 0;
        ShowPolicingMessage(*fault, this);
        return;
    }
    m_surcharge = m_pSurchargeSampling(theApp, section.bRotated, section.dRefZ, section.dSectionX);
    if (m_surcharge.message) {
        m_bSurchargeProportionate = m_bSurchargeUniform = 0;
        ShowPolicingMessage(*m_surcharge.message, this);
    }
    Repaint();
}

void CSectionRunDlg::ShowReadouts(int x, int y, const CSectionMapping& map, const char* pszAxis,
                                  double dLengthFactor, int nUnits) {
    if (x > 5 && x < map.m_nWidth - 5 && y > 5 && y < map.m_nHeight - 5) {
        m_pDrawing->setCursor(Qt::CrossCursor);
        m_sReadoutX = CursorReadout(pszAxis, map.SectionX(x) * dLengthFactor, nUnits);
        m_sReadoutZ = CursorReadout("Z", map.SectionZ(y) * dLengthFactor, nUnits);
    } else {
        m_pDrawing->setCursor(Qt::ArrowCursor);
        m_sReadoutX = m_sReadoutZ = " ";
    }
    SetControlText(GetDlgItem(kReadoutX), QString::fromStdString(m_sReadoutX));
    SetControlText(GetDlgItem(kReadoutZ), QString::fromStdString(m_sReadoutZ));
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
