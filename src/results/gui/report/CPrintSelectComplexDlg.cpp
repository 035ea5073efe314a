/*
 * Builds the "Print Selection" dialog from the table of section check boxes, logo and colour
 * radios, and the DEFAULT and OK buttons. The constructor copies the stored choices from theApp
 * into m_state, m_bPrintLogo and m_bPrintBlackWhite. The same table drives DoDataExchange, the
 * enabling of boxes and the caption notes. ApplyPrintSelectionRules runs when the dialog opens and
 * after each click on the consolidation-data or ultimate-results box, and TickAllPrintSections
 * runs on DEFAULT. OnOK writes the choices back to theApp.
 */
#include "results/gui/report/CPrintSelectComplexDlg.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace {

// One section check box: its control id, its caption, the entry it edits, and whether it sits
// indented under the box above it.
struct CSectionBox {
    int nId;
    const char* sCaption; // nullptr: the caption depends on the analysis type
    // Index into m_state.bTicked, m_state.bEnabled and theApp.m_bPrintSection; several entries are
    // given by named constants instead of numbers.
    int nEntry;
    bool bIndented;
};

// Top to bottom as the user reads them.
constexpr CSectionBox kSectionBoxes[] = {
    {1225, "Cover page (Project Identification)", 0, false},
    {1226, "Input data of Foundation Geometry", 1, false},
    {1227, nullptr, 2, false},
    {1234, "Input data for Water", 11, false},
    {1237, "Drawing of Specified Geometry", 3, false},
    {1228, "Consolidation Data", kPrintConsolidationData, false},
    {1231, "PVD Information", kPrintPvd, true},
    {1232, "Undrained Shear Strength Information", kPrintShearStrength, true},
    {1281, "Secondary Compression (Creep) Information", kPrintCreepInput, true},
    {1230, "Tabulated Geometry :   Input of Foundation Soils", 9, false},
    {1229, nullptr, 10, false},
    {1233, "Elastic (Immediate) Settlement Results", kPrintElasticResults, false},
    {1240, "Ultimate Consolidation Settlement Results", kPrintUltimateResults, false},
    {1241, "Calculated Secondary Comprassion (Creep) Results", kPrintCreepResults, true},
    {1238, "History of Settlement runs", 12, false},
    {1239, "History of Staged Construction runs", 13, false},
};

} // namespace

// Only the dialog's own copies are set here; theApp changes nowhere except in OnOK.
CPrintSelectComplexDlg::CPrintSelectComplexDlg(QWidget* pParent)
    : CDialog("IDD_PRINT_SELECT_COMPLEX", {}, pParent),
      m_bPrintBlackWhite(theApp.m_bPrintBlackWhite), m_bPrintLogo(theApp.m_bPrintLogo) {
    setWindowTitle("Print Selection");
    SetDialogColors(kDialogGrey);
    // All kPrintSelectionEntries ticks are copied, including any entry without a box in the table.
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        m_state.bTicked[n] = theApp.m_bPrintSection[n];
    }

    // The logo radios share one group box, so they exclude each other; DDX_Radio counts from 1333,
    // so NO gives 0 and YES gives 1.
    auto* pLogo = new QGroupBox("Include LOGO :", this);
    auto* pLogoRow = new QHBoxLayout(pLogo);
    pLogoRow->addWidget(AddControl<QRadioButton>(1333, "NO"));
    pLogoRow->addWidget(AddControl<QRadioButton>(1334, "YES"));
    pLogoRow->addStretch();

    auto* pSections = new QVBoxLayout;
    pSections->addWidget(new QLabel("Select information to be printed :", this));
    // Rows follow the table order; an entry with a null caption starts with an empty caption that
    // OnInitDialog fills in.
    for (const CSectionBox& box : kSectionBoxes) {
        auto* pRow = new QHBoxLayout;
        if (box.bIndented) {
            pRow->addSpacing(24);
        }
        pRow->addWidget(AddControl<QCheckBox>(box.nId, box.sCaption ? box.sCaption : ""));
        pRow->addStretch(); // a box reacts to clicks on its caption only, not beside it
        pSections->addLayout(pRow);
    }

    auto* pColour = new QGroupBox(this);
    auto* pColourColumn = new QVBoxLayout(pColour);
    pColourColumn->addWidget(AddControl<QRadioButton>(1235, "Print / Print Preview  in color"));
    pColourColumn->addWidget(
        AddControl<QRadioButton>(1236, "Print / Print Preview in black/white"));

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(1004, "&DEFAULT"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    AddControl<QPushButton>(IDCANCEL, "&Cancel")->hide(); // Escape cancels

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pLogo);
    pLayout->addLayout(pSections);
    pLayout->addWidget(pColour);
    pLayout->addLayout(pButtons);

    // Only these two section boxes re-run the rules when clicked; a click on any other box only
    // changes its own tick.
    OnClicked(1004, &CPrintSelectComplexDlg::OnDefault);
    OnClicked(1228, &CPrintSelectComplexDlg::OnConsolidationDataClicked);
    OnClicked(1240, &CPrintSelectComplexDlg::OnUltimateSettlementClicked);
}

// The direction of the exchange is set by UpdateData: true reads the controls into the members,
// false writes the members into the controls.
void CPrintSelectComplexDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, 1333, m_bPrintLogo);
    for (const CSectionBox& box : kSectionBoxes) {
        DDX_Check(dx, box.nId, m_state.bTicked[box.nEntry]);
    }
    DDX_Radio(dx, 1235, m_bPrintBlackWhite);
}

// The rules adjust m_state before the base class's initialisation, and ShowEnabled then greys the
// boxes whose entries are not offered.
bool CPrintSelectComplexDlg::OnInitDialog() {
    ApplyPrintSelectionRules(m_state, theApp);
    CDialog::OnInitDialog();
    ShowEnabled();
    // Boxes 1227 and 1229 are the two table entries with a null caption, and their text depends on
    // the geometry type.
    const bool bFootings = IsFootingGeometry(theApp.m_nGeometryType);
    SetControlText(GetDlgItem(1227), bFootings ? "Input data of Multi Footings Geometry"
                                               : "Input data of Embankment Geometry");
    SetControlText(GetDlgItem(1229), bFootings
                                         ? "Tabulated Geometry :   Input of Footings Data"
                                         : "Tabulated Geometry :   Input of Embankment Soils");
    // A result section greyed for its results says why, so that a box left unticked is no
    // surprise.
    for (const CSectionBox& box : kSectionBoxes) {
        // An empty note leaves the caption as it is; otherwise the note follows the caption after
        // two blanks.
        const std::string sNote = PrintSectionResultsNote(theApp, box.nEntry);
        if (!sNote.empty())
            SetControlText(GetDlgItem(box.nId),
                           QString::fromStdString(std::string(box.sCaption) + "  " + sNote));
    }
    return true;
}

// Only the enabled state changes here; the ticks are left to DoDataExchange.
void CPrintSelectComplexDlg::ShowEnabled() {
    for (const CSectionBox& box : kSectionBoxes) {
        GetDlgItem(box.nId)->setEnabled(m_state.bEnabled[box.nEntry]);
    }
}

// If reading the controls fails, nothing changes; otherwise the rules may untick or disable
// dependent boxes, and the result is written back to the controls.
void CPrintSelectComplexDlg::ApplyRules() {
    if (!UpdateData(true)) {
        return;
    }
    ApplyPrintSelectionRules(m_state, theApp);
    ShowEnabled();
    UpdateData(false);
}

// Ticks every section through TickAllPrintSections and sets the colour radio to colour (0).
void CPrintSelectComplexDlg::OnDefault() {
    // the logo choice stays as the user left it
    if (!UpdateData(true)) {
        return;
    }
    TickAllPrintSections(m_state, theApp);
    m_bPrintBlackWhite = 0;
    ShowEnabled();
    UpdateData(false);
}

void CPrintSelectComplexDlg::OnConsolidationDataClicked() {
    ApplyRules();
}

void CPrintSelectComplexDlg::OnUltimateSettlementClicked() {
    ApplyRules();
}

// A failed read of the controls leaves the dialog open and stores nothing.
void CPrintSelectComplexDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // An entry that still has a results note keeps the value theApp already holds, whatever its
    // box shows.
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        // A section greyed only until its results are computed for the input as it stands keeps
        // the user's choice for then; the report leaves it out meanwhile.
        if (PrintSectionResultsNote(theApp, n).empty())
            theApp.m_bPrintSection[n] = m_state.bTicked[n];
    }
    // The colour and logo choices are stored without that exception.
    theApp.m_bPrintBlackWhite = m_bPrintBlackWhite;
    theApp.m_bPrintLogo = m_bPrintLogo;
    EndDialog(IDOK);
}
