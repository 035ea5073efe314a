/*
 * Builds the computations manager from the kRows table: one caption, a No/Yes radio pair and an
 * input button per row, with the consolidation layer-model radios inserted under the consolidation
 * row. The choices are copied from the application at construction and exchanged with the radios
 * through member pointers. Every radio click reads them back, applies the computation rules,
 * enables controls by the result and writes the ruled choices back. The input buttons open their
 * editors directly, and OnOK checks the drains before storing the choices.
 */
#include "app/gui/kit/CModifyFoundSoilsDlg.h"

#include "app/core/InputChecks.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DialogParts.h"
#include "app/gui/kit/InputEditors.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

constexpr int kConsolidationInput = 1111;
constexpr int kPvdInput = 1200;
constexpr int kShearInput = 1199;
constexpr int kCreepInput = 1205;
constexpr int kElasticInput = 1206;
constexpr int kMultipleLayers = 1444; // the model radios: independent layers (0), single (1)
constexpr int kSingleLayer = 1445;
constexpr int kDefault = 1004;
// The Yes/No radios, No first.
constexpr int kConsolidationNo = 1209;
constexpr int kConsolidationYes = 1210;
constexpr int kPvdNo = 1201;
constexpr int kPvdYes = 1202;
constexpr int kShearNo = 1198;
constexpr int kShearYes = 1197;
constexpr int kCreepNo = 1203;
constexpr int kCreepYes = 1204;
constexpr int kElasticNo = 1207;
constexpr int kElasticYes = 1208;

// One Yes/No choice: its caption, its radios (No first, value 0) and its input button.
struct CChoiceRow {
    const char* sCaption;
    int nNo;
    int nYes;
    int nInput;
    // Points at the int member of CComputationChoices that this row's radios exchange: 0 when No
    // is set and 1 when Yes is set, counted from nNo.
    int CComputationChoices::*pChoice;
    // Only the caption's indent follows this flag; which choices depend on which is decided by
    // ApplyComputationRules.
    bool bIndented; // a computation that builds on consolidation
};

// Top to bottom as the user reads them.
constexpr CChoiceRow kRows[] = {
    {"Consolidation settlement", kConsolidationNo, kConsolidationYes, kConsolidationInput,
     &CComputationChoices::m_bCalcConsolidation, false},
    {"Consolidation with prefabricated vertical drains (PVDs)", kPvdNo, kPvdYes, kPvdInput,
     &CComputationChoices::m_bCalcPvd, true},
    {"Gain of undrained shear strength", kShearNo, kShearYes, kShearInput,
     &CComputationChoices::m_bCalcShearStrength, true},
    {"Secondary compression (creep)", kCreepNo, kCreepYes, kCreepInput,
     &CComputationChoices::m_bCalcCreep, true},
    {"Immediate (elastic) settlement", kElasticNo, kElasticYes, kElasticInput,
     &CComputationChoices::m_bCalcElastic, false},
};

} // namespace

CModifyFoundSoilsDlg::CModifyFoundSoilsDlg(QWidget* pParent)
    : CDialog("IDD_MODIFY_FOUND_SOILS", "::/Foundation_Soils_Manager.htm", pParent),
      m_choices(ComputationChoicesOf(theApp)) {
    setWindowTitle("Information needed for settlement calculations");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(14);
    pGrid->setVerticalSpacing(8);
    int nRow = 0;
    for (const CChoiceRow& row : kRows) {
        auto* pCaption = new QLabel(row.sCaption, this);
        if (row.bIndented)
            pCaption->setIndent(24);
        pGrid->addWidget(pCaption, nRow, 0);
        pGrid->addWidget(RadioGroup(this, AddControl<QRadioButton>(row.nNo, " No"),
                                    AddControl<QRadioButton>(row.nYes, "Yes"), Qt::Horizontal),
                         nRow, 1);
        pGrid->addWidget(AddControl<QPushButton>(row.nInput, "Modify Input"), nRow, 2);
        ++nRow;
        if (row.nInput == kConsolidationInput) {
            // The layer model belongs to consolidation and sits right under it.
            auto* pModel = RadioGroup(
                this,
                AddControl<QRadioButton>(kMultipleLayers, "Multiple independent homogenous layers"),
                AddControl<QRadioButton>(kSingleLayer, "Single inhomogeneous layer"), Qt::Vertical);
            // A left margin of 24 matches the indent of the dependent captions.
            pModel->layout()->setContentsMargins(24, 0, 0, 6);
            pGrid->addWidget(pModel, nRow, 0, 1, 3);
            ++nRow;
        }
    }
    // Column 0 takes the spare width, so the radios and buttons keep their natural size on the
    // right.
    pGrid->setColumnStretch(0, 1);

    QFrame* pBox = SunkenBox(this);
    pBox->setLayout(pGrid);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(kDefault, "&Default"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pBox);
    pLayout->addLayout(pButtons);

    for (const CChoiceRow& row : kRows) {
        // Every radio of every row, and both model radios, share one handler, because any click
        // can change what the rules allow elsewhere.
        OnClicked(row.nNo, &CModifyFoundSoilsDlg::OnChoiceClicked);
        OnClicked(row.nYes, &CModifyFoundSoilsDlg::OnChoiceClicked);
    }
    OnClicked(kMultipleLayers, &CModifyFoundSoilsDlg::OnChoiceClicked);
    OnClicked(kSingleLayer, &CModifyFoundSoilsDlg::OnChoiceClicked);
    OnClicked(kDefault, &CModifyFoundSoilsDlg::OnDefault);
    // The data exchange does not disable these input buttons; ShowEnabled decides which of them
    // can be pressed.
    OnClicked(kConsolidationInput, &CModifyFoundSoilsDlg::OnConsolidationInput);
    OnClicked(kPvdInput, &CModifyFoundSoilsDlg::OnPvdInput);
    OnClicked(kShearInput, &CModifyFoundSoilsDlg::OnShearInput);
    OnClicked(kCreepInput, &CModifyFoundSoilsDlg::OnCreepInput);
    OnClicked(kElasticInput, &CModifyFoundSoilsDlg::OnElasticInput);
}

void CModifyFoundSoilsDlg::DoDataExchange(CDataExchange& dx) {
    for (const CChoiceRow& row : kRows)
        DDX_Radio(dx, row.nNo, m_choices.*row.pChoice);
    DDX_Radio(dx, kMultipleLayers, m_choices.m_nConsolLayerModel);
}

bool CModifyFoundSoilsDlg::OnInitDialog() {
    // The rules are applied to m_choices before the base initialisation. With m_nOpenedFrom set to
    // 2, ElasticFixed is true and is passed on to them.
    const CComputationControls controls = ApplyComputationRules(m_choices, ElasticFixed());
    CDialog::OnInitDialog();
    ShowEnabled(controls);
    // The first choice, consolidation, on which the others depend, is where the user starts.
    GotoDlgCtrl(m_choices.m_bCalcConsolidation == 1 ? kConsolidationYes : kConsolidationNo);
    return true;
}

void CModifyFoundSoilsDlg::ShowEnabled(const CComputationControls& controls) {
    // Sets every id in the list to the same state. GetDlgItem must find each id, and the
    // constructor added them all.
    auto enable = [this](std::initializer_list<int> ids, bool bEnabled) {
        for (int nId : ids)
            GetDlgItem(nId)->setEnabled(bEnabled);
    };
    enable({kConsolidationInput}, controls.bConsolidationInput);
    enable({kMultipleLayers, kSingleLayer}, controls.bModelRadios);
    enable({kShearNo, kShearYes}, controls.bShearRadios);
    enable({kShearInput}, controls.bShearInput);
    enable({kPvdNo, kPvdYes}, controls.bPvdRadios);
    enable({kPvdInput}, controls.bPvdInput);
    enable({kCreepNo, kCreepYes}, controls.bCreepRadios);
    enable({kCreepInput}, controls.bCreepInput);
    enable({kElasticNo, kElasticYes}, controls.bElasticRadios);
    enable({kElasticInput}, controls.bElasticInput);
}

void CModifyFoundSoilsDlg::OnChoiceClicked() {
    // A failed read leaves both the screen and m_choices as they were, and no rule is applied.
    if (!UpdateData(true))
        return;
    // The rules run on the new choice, ShowEnabled updates the controls, and UpdateData(false)
    // shows any choice the rules changed.
    ShowChoices();
}

void CModifyFoundSoilsDlg::OnDefault() {
    if (!UpdateData(true))
        return;
    // ElasticFixed is passed here as well, so a dialog opened from staged construction gives the
    // defaults the same elastic flag as the rules.
    DefaultComputationChoices(m_choices, ElasticFixed());
    ShowChoices();
}

void CModifyFoundSoilsDlg::ShowChoices() {
    ShowEnabled(ApplyComputationRules(m_choices, ElasticFixed()));
    UpdateData(false);
}

void CModifyFoundSoilsDlg::OnConsolidationInput() {
    // The layer model is read from the screen first, so the editor opened matches the radio
    // currently set even though OK has not stored it.
    if (!UpdateData(true))
        return;
    if (m_choices.m_nConsolLayerModel == 1) {
        OpenInputEditor(CInputEditor::ConsolidationSingle);
        // The input refuses its own OK unless one layer consolidates, but it can be cancelled:
        // its sub-layers are checked whichever way it closed.
        if (auto message = CheckSubLayerPercentages(theApp))
            ShowPolicingMessage(*message, this);
    } else {
        OpenInputEditor(CInputEditor::Consolidation, -1);
    }
}

void CModifyFoundSoilsDlg::OnPvdInput() {
    // These buttons open their editors without reading the radios; whether a button can be pressed
    // was already set by ShowEnabled.
    OpenInputEditor(CInputEditor::Pvd);
}

void CModifyFoundSoilsDlg::OnShearInput() {
    OpenInputEditor(CInputEditor::ShearStrength);
}

void CModifyFoundSoilsDlg::OnCreepInput() {
    OpenInputEditor(CInputEditor::Creep);
}

void CModifyFoundSoilsDlg::OnElasticInput() {
    OpenInputEditor(CInputEditor::Elastic);
}

void CModifyFoundSoilsDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // The drain check pairs the screen's PVD choice with the application's m_bDwComputed. When it
    // refuses, the dialog stays open and nothing is stored.
    if (auto message = CheckDrainDiameter(m_choices.m_bCalcPvd, theApp.m_bDwComputed)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // The choices reach the application only here, after both the read and the drain check pass.
    StoreComputationChoices(theApp, m_choices);
    EndDialog(IDOK);
}
