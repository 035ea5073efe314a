/*
 * Builds the modeless main menu: geometry radios, the input-data button, the analysis buttons and
 * a date picker. Which buttons are enabled is held in m_buttons. It is computed from the geometry
 * at opening and updated after each action by ApplyGeometryChosen, ApplyInputDataEnded or
 * ApplySettlementDialogClosed; ShowButtons then copies it to the controls. Create shows the menu,
 * and it runs OnInitDialog itself before show. Each run button opens its dialog modally from here.
 */
#include "app/gui/CStartDlg.h"

#include "app/core/InfoFlags.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CHelpHowtoDlg.h"
#include "app/gui/CMainFrame.h"
#include "app/gui/CModifyInputDlg.h"
#include "app/gui/kit/CommonDialogs.h"
#include "app/gui/kit/DialogParts.h"
#include "app/gui/kit/ProjectChanged.h"
#include "settlement/gui/CDefineSettlementComplexDlg.h"
#include "staged/gui/CDefineStagedConstrDlg.h"
#include "staged/gui/CHelpStagedConstructionDlg.h"
#include "stress/gui/CDefineStressComplexDlg.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kStressAnalysis = 1000;
constexpr int kSettlementAnalysis = 1001;
constexpr int kInputData = 1003;
constexpr int kFootingsRadio = 1015;
constexpr int k2DRadio = 1016;
constexpr int k3DRadio = 1017;
constexpr int kUpdateTag = 1122;
constexpr int kDate = 1132;
constexpr int kStagedConstruction = 1184;
constexpr int kToggleIds = 1185;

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
    // Not modal, so the frame stays usable; Create shows it in place of DoModal.
    setModal(false);
    SetDialogColors(kMainMenuBlue);
    QFont dialogFont("Arial");
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    // Geometry band. The radio group runs footings, 2D, 3D (the values of m_nGeometryType), while
    // the user reads 2D, approximate 3D and footings from left to right.
    QFrame* pGeometry = SunkenBox(this);
    pGeometry->setStyleSheet(kPushLikeRadios);
    auto* pGeometryGrid = new QGridLayout(pGeometry);
    pGeometryGrid->addWidget(Heading("Geometry:", pGeometry), 0, 0);
    pGeometryGrid->addWidget(
        AddControl<QRadioButton>(kFootingsRadio, "&Multiple Flexible Footings"), 0, 3);
    pGeometryGrid->addWidget(AddControl<QRadioButton>(k2DRadio, "&2D"), 0, 1);
    pGeometryGrid->addWidget(AddControl<QRadioButton>(k3DRadio, "Approximate &3D"), 0, 2);

    // The label stays empty until the IDD button copies theApp.m_sFileUpdateLabel into
    // m_sUpdateTag.
    auto* pTag = AddControl<QLabel>(kUpdateTag, QString());
    pTag->setAlignment(Qt::AlignCenter);
    auto* pInput = AddControl<QPushButton>(kInputData, "&Input Data");
    pInput->setMinimumHeight(34);
    auto* pIdd = AddControl<QPushButton>(kToggleIds, "IDD");
    pIdd->setFixedSize(34, 20);
    auto* pInputRow = new QHBoxLayout;
    pInputRow->addWidget(AddDialogIdLabel());
    pInputRow->addStretch();
    pInputRow->addWidget(pIdd);

    QFrame* pStress = SunkenBox(this);
    auto* pStressBox = new QVBoxLayout(pStress);
    pStressBox->addWidget(Heading("Compute Stress:", pStress));
    auto* pStressButton =
        AddControl<QPushButton>(kStressAnalysis, "&Define Scope of Analysis\nand Run");
    pStressBox->addWidget(pStressButton);
    pStressBox->addStretch();

    QFrame* pSettlement = SunkenBox(this);
    auto* pSettlementBox = new QVBoxLayout(pSettlement);
    pSettlementBox->addWidget(Heading("Compute Settlement:", pSettlement));
    auto* pSettlementButtons = new QHBoxLayout;
    pSettlementButtons->addWidget(
        AddControl<QPushButton>(kSettlementAnalysis, "Define Scope of &Analysis\nand Run"));
    pSettlementButtons->addWidget(
        AddControl<QPushButton>(kStagedConstruction, "Run\n&Staged Construction"));
    pSettlementBox->addLayout(pSettlementButtons);
    pSettlementBox->addStretch();
    for (int nId : {kStressAnalysis, kSettlementAnalysis, kStagedConstruction}) {
        GetDlgItem(nId)->setMinimumHeight(44);
    }

    auto* pAnalyses = new QHBoxLayout;
    // Stretch factors of 1 and 2 give the settlement box, which holds two buttons, twice the width
    // of the stress box.
    pAnalyses->addWidget(pStress, 1);
    pAnalyses->addWidget(pSettlement, 2);

    // The date picker carries no data: the program never reads or sets it.
    auto* pDate = AddControl<QDateEdit>(kDate, QDate::currentDate());
    pDate->setCalendarPopup(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGeometry);
    pLayout->addWidget(pTag);
    pLayout->addWidget(pInput);
    pLayout->addLayout(pInputRow);
    pLayout->addLayout(pAnalyses);
    pLayout->addWidget(pDate, 0, Qt::AlignLeft);

    OnClicked(kInputData, &CStartDlg::OnInputData);
    OnClicked(kFootingsRadio, &CStartDlg::OnFootings);
    OnClicked(k2DRadio, &CStartDlg::On2D);
    OnClicked(k3DRadio, &CStartDlg::On3D);
    OnClicked(kStressAnalysis, &CStartDlg::OnStressAnalysis);
    OnClicked(kToggleIds, &CStartDlg::OnToggleDialogIds);
    OnClicked(kSettlementAnalysis, &CStartDlg::OnSettlementAnalysis);
    OnClicked(kStagedConstruction, &CStartDlg::OnStagedConstruction);
}

void CStartDlg::Create() {
    // The focus is nearly always here, so the File keys act here as in the frame.
    if (const auto* pFrame = qobject_cast<const CMainFrame*>(parentWidget())) {
        // A command the frame has no action for is skipped.
        for (const int nId : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT}) {
            if (QAction* pCommand = pFrame->FindAction(nId))
                addAction(pCommand);
        }
    }
    // OnInitDialog runs here, before show, so the buttons and the focus are already set when the
    // menu first appears.
    OnInitDialog();
    move(30, 80);
    show();
}

void CStartDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kFootingsRadio, m_nGeometryRadio);
    DDX_Text(dx, kUpdateTag, m_sUpdateTag);
}

bool CStartDlg::OnInitDialog() {
    if (ShouldShowNotice(theApp.m_sShowHowToHelp)) {
        CHelpHowtoDlg dlg;
        dlg.DoModal();
    }
    // m_buttons must be filled before ShowButtons reads it below.
    m_buttons = MainMenuButtonsAtOpening(m_nGeometryRadio);
    CDialog::OnInitDialog();
    ShowButtons();
    // The focus is on the first step open to the user: the input data once the project has an
    // analysis type, else the first type of the row.
    GotoDlgCtrl(m_buttons.bInput ? kInputData : k2DRadio);
    EnableContextHelp();
    return true;
}

// Both overrides are empty, so neither the OK path nor the Cancel path ends the menu.
void CStartDlg::OnOK() {}

void CStartDlg::OnCancel() {}

void CStartDlg::ShowButtons() {
    GetDlgItem(kInputData)->setEnabled(m_buttons.bInput);
    GetDlgItem(kStressAnalysis)->setEnabled(m_buttons.bStress);
    GetDlgItem(kSettlementAnalysis)->setEnabled(m_buttons.bSettlement);
    GetDlgItem(kStagedConstruction)->setEnabled(m_buttons.bStaged);
}

// ApplyGeometryChosen is given only m_buttons, not nType. Choosing the current type again still
// marks the document changed and stores the type again.
void CStartDlg::OnGeometryChosen(int nType) {
    ApplyGeometryChosen(m_buttons);
    ShowButtons();
    MarkActiveDocumentChanged();
    theApp.m_nGeometryType = nType;
    m_nGeometryRadio = nType;
    // Pushes m_nGeometryRadio back to the radios and m_sUpdateTag to the label.
    UpdateData(false);
}

void CStartDlg::OnFootings() {
    OnGeometryChosen(kGeometryFootings);
}

void CStartDlg::On2D() {
    OnGeometryChosen(kGeometry2D);
}

void CStartDlg::On3D() {
    OnGeometryChosen(kGeometry3D);
}

void CStartDlg::OnInputData() {
    // The document is marked changed as soon as the editor opens, even if the user then cancels
    // it.
    MarkActiveDocumentChanged();
    CModifyInputDlg dlg;
    const int nResult = dlg.DoModal();
    // nResult == IDOK tells ApplyInputDataEnded whether the input was confirmed; a Cancel passes
    // false.
    ApplyInputDataEnded(m_buttons, nResult == IDOK, theApp);
    ShowButtons();
    UpdateData(false);
}

void CStartDlg::OnStressAnalysis() {
    // The stress dialog's result is not read, and the buttons stay as they were.
    CDefineStressComplexDlg stress;
    stress.DoModal();
}

void CStartDlg::OnSettlementAnalysis() {
    CDefineSettlementComplexDlg settlement;
    settlement.DoModal();
    // Unlike the stress dialog, closing the settlement dialog is followed by
    // ApplySettlementDialogClosed and ShowButtons, so its buttons can change here.
    ApplySettlementDialogClosed(m_buttons, theApp);
    ShowButtons();
}

void CStartDlg::OnStagedConstruction() {
    if (ShouldShowNotice(theApp.m_sShowStagedHelp)) {
        CHelpStagedConstructionDlg help;
        help.DoModal();
    }
    // Unlike the other dialogs opened here, this one is given the menu as its parent.
    CDefineStagedConstrDlg dlg(this);
    dlg.DoModal();
}

void CStartDlg::OnToggleDialogIds() {
    // Turns 1 into 0 and any other value into 1; the labels show whenever the flag is not 1, so 0
    // becomes 1 and hides them.
    theApp.m_bHideDialogIds = theApp.m_bHideDialogIds == 1 ? 0 : 1;
    const bool bShow = theApp.m_bHideDialogIds != 1;
    GetDlgItem(kDialogIdLabel)->setVisible(bShow);
    // The colour chosen here is not used.
    AskColor(nullptr, Qt::black);
    // The update tag is refreshed on every toggle and is shown or hidden together with the dialog
    // id label.
    m_sUpdateTag = theApp.m_sFileUpdateLabel;
    GetDlgItem(kUpdateTag)->setVisible(bShow);
    UpdateData(false);
}
