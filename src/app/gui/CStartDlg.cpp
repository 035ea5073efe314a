#include "app/gui/CStartDlg.h"

#include "app/core/InfoFlags.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CHelpHowtoDlg.h"
#include "app/gui/CModifyInputDlg.h"
#include "app/gui/kit/CommonDialogs.h"
#include "app/gui/kit/DialogParts.h"
#include "app/gui/kit/ProjectChanged.h"
#include "settlement/gui/CDefineSettlementComplexDlg.h"
#include "staged/gui/CDefineStagedConstrDlg.h"
#include "staged/gui/CHelpStagedConstructionDlg.h"
#include "stress/gui/CDefineStressComplexDlg.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr COLORREF kMainMenuBlue = RGB(204, 236, 255);

// Radios that look like push buttons: pressed in while selected.
constexpr const char* kPushLikeRadios =
    "QRadioButton { border: 2px outset #d4d0c8; background: #ece9d8; padding: 6px 16px; }"
    "QRadioButton:checked { border-style: inset; background: #c8c4b8; font-weight: bold; }"
    "QRadioButton:disabled { color: #808080; }"
    "QRadioButton::indicator { image: none; border: none; width: 0px; height: 0px; }"
    "QRadioButton { spacing: 0px; }";

QLabel* Heading(const QString& sText, QWidget* pParent) {
    return StyleAsHeading(new QLabel(sText, pParent));
}

} // namespace

CStartDlg::CStartDlg(QWidget* pParent)
    : CDialog("IDD_START", "::/Working_with_Veldo.htm", pParent),
      m_nGeometryRadio(theApp.m_nGeometryType) {
    setWindowTitle("MAIN MENU");
    // A caption but no system menu, so no close box: the project's closing closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    SetDialogColors(kMainMenuBlue);
    QFont dialogFont("Arial");
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    // Geometry band. The radio group runs 1015, 1016, 1017 (the values of m_nGeometryType), while
    // the user reads 2D, approximate 3D and footings from left to right.
    QFrame* pGeometry = SunkenBox(this);
    pGeometry->setStyleSheet(kPushLikeRadios);
    auto* pGeometryGrid = new QGridLayout(pGeometry);
    pGeometryGrid->addWidget(Heading("Geometry:", pGeometry), 0, 0);
    pGeometryGrid->addWidget(AddControl<QRadioButton>(1015, "&Multiple Flexible Footings"), 0, 3);
    pGeometryGrid->addWidget(AddControl<QRadioButton>(1016, "&2D"), 0, 1);
    pGeometryGrid->addWidget(AddControl<QRadioButton>(1017, "Approximate &3D"), 0, 2);

    auto* pTag = AddControl<QLabel>(1122, QString());
    pTag->setAlignment(Qt::AlignCenter);
    auto* pInput = AddControl<QPushButton>(1003, "&Input Data");
    pInput->setMinimumHeight(34);
    auto* pIdd = AddControl<QPushButton>(1185, "IDD");
    pIdd->setFixedSize(34, 20);
    auto* pInputRow = new QHBoxLayout;
    pInputRow->addWidget(AddDialogIdLabel());
    pInputRow->addStretch();
    pInputRow->addWidget(pIdd);

    QFrame* pStress = SunkenBox(this);
    auto* pStressBox = new QVBoxLayout(pStress);
    pStressBox->addWidget(Heading("Compute Stress:", pStress));
    auto* pStressButton = AddControl<QPushButton>(1000, "&Define Scope of Analysis\nand Run");
    pStressBox->addWidget(pStressButton);
    pStressBox->addStretch();

    QFrame* pSettlement = SunkenBox(this);
    auto* pSettlementBox = new QVBoxLayout(pSettlement);
    pSettlementBox->addWidget(Heading("Compute Settlement:", pSettlement));
    auto* pSettlementButtons = new QHBoxLayout;
    pSettlementButtons->addWidget(
        AddControl<QPushButton>(1001, "Define Scope of &Analysis\nand Run"));
    pSettlementButtons->addWidget(AddControl<QPushButton>(1184, "Run\n&Staged Construction"));
    pSettlementBox->addLayout(pSettlementButtons);
    pSettlementBox->addStretch();
    for (int nId : {1000, 1001, 1184}) {
        GetDlgItem(nId)->setMinimumHeight(44);
    }

    auto* pAnalyses = new QHBoxLayout;
    pAnalyses->addWidget(pStress, 1);
    pAnalyses->addWidget(pSettlement, 2);

    // The date picker carries no data: the program never reads or sets it.
    auto* pDate = AddControl<QDateEdit>(1132, QDate::currentDate());
    pDate->setCalendarPopup(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGeometry);
    pLayout->addWidget(pTag);
    pLayout->addWidget(pInput);
    pLayout->addLayout(pInputRow);
    pLayout->addLayout(pAnalyses);
    pLayout->addWidget(pDate, 0, Qt::AlignLeft);

    OnClicked(1003, &CStartDlg::OnInputData);
    OnClicked(1015, &CStartDlg::OnFootings);
    OnClicked(1016, &CStartDlg::On2D);
    OnClicked(1017, &CStartDlg::On3D);
    OnClicked(1000, &CStartDlg::OnStressAnalysis);
    OnClicked(1185, &CStartDlg::OnToggleDialogIds);
    OnClicked(1001, &CStartDlg::OnSettlementAnalysis);
    OnClicked(1184, &CStartDlg::OnStagedConstruction);
}

void CStartDlg::Create() {
    OnInitDialog();
    move(30, 80);
    show();
}

void CStartDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, 1015, m_nGeometryRadio);
    DDX_Text(dx, 1122, m_sUpdateTag);
}

bool CStartDlg::OnInitDialog() {
    if (ShouldShowNotice(theApp.m_sShowHowToHelp)) {
        CHelpHowtoDlg dlg;
        dlg.DoModal();
    }
    m_buttons = MainMenuButtonsAtOpening(m_nGeometryRadio);
    CDialog::OnInitDialog();
    ShowButtons();
    EnableContextHelp();
    return true;
}

void CStartDlg::OnOK() {}

void CStartDlg::OnCancel() {}

void CStartDlg::ShowButtons() {
    GetDlgItem(1003)->setEnabled(m_buttons.bInput);
    GetDlgItem(1000)->setEnabled(m_buttons.bStress);
    GetDlgItem(1001)->setEnabled(m_buttons.bSettlement);
    GetDlgItem(1184)->setEnabled(m_buttons.bStaged);
}

void CStartDlg::OnGeometryChosen(int nType) {
    theApp.m_bCanPrint = 0;
    ApplyGeometryChosen(m_buttons);
    ShowButtons();
    MarkActiveDocumentChanged();
    theApp.m_nGeometryType = nType;
    m_nGeometryRadio = nType;
    UpdateData(false);
}

void CStartDlg::OnFootings() {
    OnGeometryChosen(0);
}

void CStartDlg::On2D() {
    OnGeometryChosen(1);
}

void CStartDlg::On3D() {
    OnGeometryChosen(2);
}

void CStartDlg::OnInputData() {
    MarkActiveDocumentChanged();
    theApp.m_bCanPrint = 0;
    CModifyInputDlg dlg;
    const int nResult = dlg.DoModal();
    ApplyInputDataEnded(m_buttons, nResult == IDOK, theApp);
    ShowButtons();
    UpdateData(false);
}

void CStartDlg::OnStressAnalysis() {
    CDefineStressComplexDlg stress;
    stress.DoModal();
    // Closed by OK or Cancel, a run made in it makes the report printable.
    if (stress.m_bRunDone == 1) {
        theApp.m_bCanPrint = 1;
    }
}

void CStartDlg::OnSettlementAnalysis() {
    CDefineSettlementComplexDlg settlement;
    settlement.DoModal();
    // Closed by OK or Cancel, a run made in it makes the report printable.
    if (settlement.m_bRunDone == 1) {
        theApp.m_bCanPrint = 1;
    }
    ApplySettlementDialogClosed(m_buttons, theApp);
    ShowButtons();
}

void CStartDlg::OnStagedConstruction() {
    if (ShouldShowNotice(theApp.m_sShowStagedHelp)) {
        CHelpStagedConstructionDlg help;
        help.DoModal();
    }
    CDefineStagedConstrDlg dlg(this);
    dlg.DoModal();
    if (dlg.RunMade() == 1) {
        theApp.m_bCanPrint = 1;
    }
}

void CStartDlg::OnToggleDialogIds() {
    theApp.m_bHideDialogIds = theApp.m_bHideDialogIds == 1 ? 0 : 1;
    const bool bShow = theApp.m_bHideDialogIds != 1;
    GetDlgItem(kDialogIdLabel)->setVisible(bShow);
    // The colour chosen here is not used.
    AskColor(nullptr, Qt::black);
    m_sUpdateTag = theApp.m_sFileUpdateLabel;
    GetDlgItem(1122)->setVisible(bShow);
    UpdateData(false);
}
