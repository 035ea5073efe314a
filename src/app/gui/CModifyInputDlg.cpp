#include "app/gui/CModifyInputDlg.h"

#include "app/core/ComplexGeometry.h"
#include "app/core/InputDataMenu.h"
#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CHelpSimpleComplexDlg.h"
#include "app/gui/CModifyGeneralInfoDlg.h"
#include "app/gui/CModifyUnitsDlg.h"
#include "app/gui/CSoilsManyDlg.h"
#include "app/gui/kit/CModifyFoundSoilsDlg.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DialogParts.h"
#include "app/gui/kit/InputEditors.h"
#include "app/gui/kit/ProjectChanged.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kUnits = 1017;
constexpr int kGeneralInformation = 1020;
constexpr int kFoundLayers = 1012;  // N-fs
constexpr int kEmbankLayers = 1013; // N-es
constexpr int kFootings = 1014;     // N-ft
constexpr int kFoundationGeometry = 1041;
constexpr int kEmbankmentGeometry = 1042;
constexpr int kComputationsManager = 1202;
constexpr int kEmbankLayersLabel = 1120;
constexpr int kFootingsLabel = 1053;
constexpr int kSimpleGeometry = 1269; // the geometry radios: simple (0), then complex (1)
constexpr int kComplexGeometry = 1268;
constexpr int kWaterTable = 1419; // the water radios: water table (0), then water pressure (1)
constexpr int kWaterPressure = 1420;
constexpr int kEmbankmentTitle = 1421;
constexpr int kFootingsTitle = 1422;
// More soils than one sheet of the foundation soil editor shows.
constexpr int kSoilsPerSheet = 20;

// The titles of the two groups, in the look of the program's title pictures.
QLabel* Title(QLabel* pLabel) {
    pLabel->setFont(QFont("Times New Roman"));
    return StyleAsHeading(pLabel, 15);
}

// A guard that holds a flag up for as long as it lives.
class CFlagUp {
public:
    explicit CFlagUp(bool& bFlag) : m_bFlag(bFlag) { m_bFlag = true; }
    ~CFlagUp() { m_bFlag = false; }
    CFlagUp(const CFlagUp&) = delete;
    CFlagUp& operator=(const CFlagUp&) = delete;

private:
    bool& m_bFlag;
};

} // namespace

CModifyInputDlg::CModifyInputDlg(QWidget* pParent)
    : CDialog("IDD_MODIFY_INPUT", "::/Input_Data.htm", pParent),
      m_nFoundLayers(theApp.m_nFoundLayers), m_nEmbankLayers(theApp.m_nEmbankLayers),
      m_nFootings(theApp.m_nFootings), m_bComplexGeometry(theApp.m_bComplexGeometry),
      m_nWaterMode(theApp.m_nWaterMode), m_nSavedFoundLayers(theApp.m_nFoundLayers),
      m_nSavedEmbankLayers(theApp.m_nEmbankLayers), m_nSavedWaterMode(theApp.m_nWaterMode),
      m_nSavedFootings(theApp.m_nFootings), m_savedGeometryCounts{theApp.m_nGeomFoundationLayers,
                                                                  theApp.m_nGeomEmbankLayers,
                                                                  theApp.m_nGeomFootings} {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(AddControl<QPushButton>(kUnits, "Select &Units:   SI  or  English"));
    pTop->addStretch();
    pTop->addWidget(AddControl<QPushButton>(kGeneralInformation, "General &Information"));
    // Made in the order the window reads, which Tab follows.
    QWidget* pGeometryKind =
        RadioGroup(this, AddControl<QRadioButton>(kSimpleGeometry, "Simple geometry (2D only)"),
                   AddControl<QRadioButton>(kComplexGeometry, "Complex Geometry"), Qt::Horizontal);

    auto countEdit = [this](int nId) {
        auto* pEdit = AddControl<QLineEdit>(nId);
        pEdit->setFixedWidth(56);
        pEdit->setAlignment(Qt::AlignRight);
        pEdit->installEventFilter(this);
        return pEdit;
    };
    // The count labels end next to their edits, so that the edits and the geometry buttons of
    // both boxes stand in one column. The footings label is as wide as its first line: its run
    // of blanks breaks it and puts "N-ft =" on a line of its own, beside the edit.
    const int nLabelWidth =
        fontMetrics().horizontalAdvance("Number of footings on horizontal ground surface,") + 8;
    auto countLabel = [nLabelWidth](QLabel* pLabel) {
        pLabel->setFixedWidth(nLabelWidth);
        pLabel->setWordWrap(true);
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return pLabel;
    };
    auto countGrid = [](QFrame* pBox) {
        auto* pGrid = new QGridLayout(pBox);
        pGrid->setHorizontalSpacing(12);
        pGrid->setColumnStretch(3, 1);
        return pGrid;
    };

    // Foundation: its count, its geometry and water, and the computations it asks for.
    QFrame* pFoundation = SunkenBox(this);
    QGridLayout* pFoundationGrid = countGrid(pFoundation);
    pFoundationGrid->addWidget(Title(new QLabel("Foundation", pFoundation)), 0, 0, 1, 5);
    pFoundationGrid->addWidget(
        countLabel(new QLabel("Number of soil layers,   N-fs =", pFoundation)), 1, 0);
    pFoundationGrid->addWidget(countEdit(kFoundLayers), 1, 1);
    pFoundationGrid->addWidget(AddControl<QPushButton>(kFoundationGeometry, "&Geometry"), 1, 2);
    pFoundationGrid->addWidget(
        AddControl<QPushButton>(kComputationsManager, "Computations &Manager"), 1, 4);
    pFoundationGrid->addWidget(
        RadioGroup(pFoundation, AddControl<QRadioButton>(kWaterTable, "&Prescribed Water Table"),
                   AddControl<QRadioButton>(kWaterPressure, "Prescribed &Water Pressure"),
                   Qt::Horizontal),
        2, 0, 1, 5);

    // Embankment or footings: the title, count edit and label of the analysis type show.
    QFrame* pLoad = SunkenBox(this);
    QGridLayout* pLoadGrid = countGrid(pLoad);
    pLoadGrid->addWidget(Title(AddControl<QLabel>(kEmbankmentTitle, "Embankment")), 0, 0, 1, 5);
    pLoadGrid->addWidget(Title(AddControl<QLabel>(kFootingsTitle, "Multiple Footings")), 0, 0, 1,
                         5);
    // N-es and N-ft share a row: only the one of the analysis type shows.
    pLoadGrid->addWidget(
        countLabel(AddControl<QLabel>(kEmbankLayersLabel, "Number of soil layers,   N-es =")), 1,
        0);
    pLoadGrid->addWidget(countEdit(kEmbankLayers), 1, 1);
    pLoadGrid->addWidget(countLabel(AddControl<QLabel>(
                             kFootingsLabel, "Number of footings on horizontal ground surface,"
                                             "                                            N-ft =")),
                         1, 0);
    pLoadGrid->addWidget(countEdit(kFootings), 1, 1, Qt::AlignBottom);
    pLoadGrid->addWidget(AddControl<QPushButton>(kEmbankmentGeometry, "G&eometry"), 1, 2,
                         Qt::AlignBottom);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->addLayout(pTop);
    pLayout->addWidget(pGeometryKind);
    pLayout->addWidget(pFoundation);
    pLayout->addWidget(pLoad);
    pLayout->addLayout(pButtons);

    OnClicked(kUnits, &CModifyInputDlg::OnUnits);
    OnClicked(kGeneralInformation, &CModifyInputDlg::OnGeneralInformation);
    OnClicked(kComputationsManager, &CModifyInputDlg::OnComputationsManager);
    OnClicked(kFoundationGeometry, &CModifyInputDlg::OnFoundationGeometry);
    OnClicked(kEmbankmentGeometry, &CModifyInputDlg::OnEmbankmentGeometry);
    OnClicked(kSimpleGeometry, &CModifyInputDlg::OnSimpleGeometry);
    OnClicked(kComplexGeometry, &CModifyInputDlg::OnComplexGeometry);
    OnClicked(kWaterTable, &CModifyInputDlg::OnWaterTable);
    OnClicked(kWaterPressure, &CModifyInputDlg::OnWaterPressure);
}

void CModifyInputDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kFoundLayers, m_nFoundLayers);
    DDX_Text(dx, kEmbankLayers, m_nEmbankLayers);
    DDX_Text(dx, kFootings, m_nFootings);
    DDX_Radio(dx, kSimpleGeometry, m_bComplexGeometry);
    DDX_Radio(dx, kWaterTable, m_nWaterMode);
}

bool CModifyInputDlg::OnInitDialog() {
    SetUnitFactors(m_factors, theApp.m_nUnits);
    const int nType = theApp.m_nGeometryType;
    // Footings and approximate 3D are always described by polylines.
    if (nType == kGeometryFootings || nType == kGeometry3D)
        m_bComplexGeometry = 1;
    switch (nType) {
    case kGeometryFootings:
        setWindowTitle("Input Data Menu -- Multiple Footings");
        break;
    case kGeometry2D:
        setWindowTitle("Input Data Menu -- 2D Geometry");
        break;
    case kGeometry3D:
        setWindowTitle("Input Data Menu -- Approximate 3D Geometry");
        break;
    default:
        break;
    }
    CDialog::OnInitDialog();
    if (IsKnownGeometry(nType)) {
        const bool bFootings = IsFootingGeometry(nType);
        for (int nId : {kFootingsTitle, kFootingsLabel, kFootings})
            GetDlgItem(nId)->setVisible(bFootings);
        for (int nId : {kEmbankmentTitle, kEmbankLayersLabel, kEmbankLayers})
            GetDlgItem(nId)->setVisible(!bFootings);
        for (int nId : {kSimpleGeometry, kComplexGeometry})
            GetDlgItem(nId)->setEnabled(nType == kGeometry2D);
    }
    return true;
}

CInputCounts CModifyInputDlg::Counts() const {
    return {m_nFoundLayers, m_nEmbankLayers, m_nFootings};
}

QLineEdit* CModifyInputDlg::CountEdit(CInputCount eCount) const {
    switch (eCount) {
    case CInputCount::FoundLayers:
        return GetDlgItem<QLineEdit>(kFoundLayers);
    case CInputCount::EmbankLayers:
        return GetDlgItem<QLineEdit>(kEmbankLayers);
    case CInputCount::Footings:
        break;
    }
    return GetDlgItem<QLineEdit>(kFootings);
}

void CModifyInputDlg::CommitCounts() {
    theApp.m_nFoundLayers = m_nFoundLayers;
    theApp.m_nEmbankLayers = m_nEmbankLayers;
    theApp.m_bComplexGeometry = m_bComplexGeometry;
    theApp.m_nWaterMode = m_nWaterMode;
    theApp.m_nFootings = m_nFootings;
}

void CModifyInputDlg::SetGeometryCounts(bool bFootings) {
    theApp.m_nGeomEmbankLayers = m_nEmbankLayers;
    theApp.m_nGeomFoundationLayers = m_nFoundLayers;
    if (bFootings)
        theApp.m_nGeomFootings = m_nFootings;
}

void CModifyInputDlg::ShowMessages(const std::vector<CCheckMessage>& messages) {
    for (const CCheckMessage& message : messages)
        ShowPolicingMessage(message, this);
}

bool CModifyInputDlg::ReadCounts() {
    if (!UpdateData(true))
        return false;
    if (auto fault = CheckCounts(Counts())) {
        ShowPolicingMessage(fault->m_message, this);
        GotoDlgCtrl(CountEdit(fault->m_eCount));
        return false;
    }
    return true;
}

bool CModifyInputDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::FocusOut && !m_bInKillFocus && isVisible()) {
        // Another window taking the focus (a message box, an editor) does not leave the edit, and
        // Cancel, which takes the focus as it is pressed, goes on whatever the edit holds.
        const Qt::FocusReason eReason = static_cast<QFocusEvent*>(pEvent)->reason();
        if (eReason != Qt::ActiveWindowFocusReason && eReason != Qt::PopupFocusReason &&
            GetFocus() != GetDlgItem(IDCANCEL)) {
            for (CInputCount eCount :
                 {CInputCount::FoundLayers, CInputCount::EmbankLayers, CInputCount::Footings}) {
                if (pWatched == CountEdit(eCount)) {
                    // The edit lets go of the focus first, dropping its selection, so that a
                    // count refused here is left selected to be typed over.
                    pWatched->event(pEvent);
                    OnKillFocusCount(eCount);
                    return true;
                }
            }
        }
    }
    return CDialog::eventFilter(pWatched, pEvent);
}

void CModifyInputDlg::OnKillFocusCount(CInputCount eCount) {
    // The focus put back below must not count as leaving another edit.
    const CFlagUp inKillFocus(m_bInKillFocus);
    if (!UpdateData(true))
        return;
    int& nCount = eCount == CInputCount::FoundLayers    ? m_nFoundLayers
                  : eCount == CInputCount::EmbankLayers ? m_nEmbankLayers
                                                        : m_nFootings;
    const CCountEntry entry = EnterCount(eCount, nCount);
    nCount = entry.m_nCount;
    if (entry.m_message) {
        UpdateData(false);
        ShowPolicingMessage(*entry.m_message, this);
        GotoDlgCtrl(CountEdit(eCount));
    }
    if (entry.m_bKept)
        CommitCounts();
    UpdateData(false);
}

void CModifyInputDlg::OnUnits() {
    theApp.m_bInputTouched = 1;
    CModifyUnitsDlg dlg;
    dlg.DoModal();
    SetUnitFactors(m_factors, theApp.m_nUnits);
}

void CModifyInputDlg::OnGeneralInformation() {
    theApp.m_bInputTouched = 1;
    CModifyGeneralInfoDlg dlg;
    dlg.DoModal();
}

void CModifyInputDlg::OnComputationsManager() {
    theApp.m_bInputTouched = 1;
    CModifyFoundSoilsDlg dlg;
    dlg.m_nOpenedFrom = 1;
    dlg.DoModal();
}

void CModifyInputDlg::OnFoundationGeometry() {
    if (!ReadCounts())
        return;
    theApp.m_bInputTouched = 1;
    const int nType = theApp.m_nGeometryType;
    CEditorResult result;
    if (m_nFoundLayers > kSoilsPerSheet) {
        SetGeometryCounts(true);
        CSoilsManyDlg chooser;
        chooser.m_nSoilCount = m_nFoundLayers;
        chooser.DoModal();
        result = chooser.m_result;
    } else if (nType == kGeometry2D && m_bComplexGeometry == 0) {
        SetGeometryCounts(false);
        // The section is checked on the complex tables, so they are first rebuilt from the
        // soils the editor gave. A Cancel, or ground the editor warned reaches the lowest crest,
        // leaves them as they are and says nothing.
        const CEditorResult simple = OpenInputEditor(CInputEditor::FoundationSimple);
        ShowMessages(FinishSimpleEditing(theApp, CSimpleEditor::Foundation, simple, Counts(),
                                         m_factors.m_dLengthFactor));
        return;
    } else if (IsKnownGeometry(nType)) {
        UpdateFootprintNodes(theApp, m_factors.m_dLengthFactor);
        SetGeometryCounts(IsFootingGeometry(nType));
        result = OpenInputEditor(CInputEditor::Soils01To20);
    }
    ShowMessages(FinishFoundationEditing(theApp, result, Counts(), m_factors.m_dLengthFactor));
}

void CModifyInputDlg::OnEmbankmentGeometry() {
    if (!ReadCounts())
        return;
    theApp.m_bInputTouched = 1;
    const int nType = theApp.m_nGeometryType;
    CEditorResult result;
    if (IsFootingGeometry(nType)) {
        SetGeometryCounts(false);
        OpenInputEditor(CInputEditor::MultiFooting); // footings have no code
    } else if (nType == kGeometry2D && m_bComplexGeometry == 0) {
        UpdateFootprintNodes(theApp, m_factors.m_dLengthFactor);
        SetGeometryCounts(false);
        // As after the simple foundation editor: rebuilt from the crests the editor gave and
        // checked, unless it was cancelled or left an embankment sunken into the ground. An
        // embankment that does not fit is reported here and refused again by OK.
        const CEditorResult simple =
            OpenInputEditor(CInputEditor::EmbankmentSimple, m_nEmbankLayers);
        ShowMessages(FinishSimpleEditing(theApp, CSimpleEditor::Embankment, simple, Counts(),
                                         m_factors.m_dLengthFactor));
        return;
    } else if (IsEmbankmentGeometry(nType)) {
        UpdateFootprintNodes(theApp, m_factors.m_dLengthFactor);
        SetGeometryCounts(false);
        result = OpenInputEditor(CInputEditor::Embanks01To20);
    }
    ShowMessages(FinishEmbankmentEditing(theApp, result, Counts(), m_factors.m_dLengthFactor));
}

void CModifyInputDlg::OnSimpleGeometry() {
    OnGeometryChoice(0);
}

void CModifyInputDlg::OnComplexGeometry() {
    OnGeometryChoice(1);
}

void CModifyInputDlg::OnGeometryChoice(int bComplexGeometry) {
    theApp.m_bInputTouched = 1;
    const int bPrevious = m_bComplexGeometry;
    m_bComplexGeometry = bComplexGeometry;
    CHelpSimpleComplexDlg help;
    help.DoModal();
    // "Return without changing" keeps the geometry the user had.
    if (help.m_bConfirmed == 0)
        m_bComplexGeometry = bPrevious;
    // The complex section follows the simple one: after a confirmed change to complex, and
    // whenever a 2D project stays with simple geometry.
    const bool bToComplex = bComplexGeometry == 1 && help.m_bConfirmed == 1;
    const bool bStaysSimple =
        bComplexGeometry == 0 && theApp.m_nGeometryType == kGeometry2D && m_bComplexGeometry == 0;
    if (bToComplex || bStaysSimple)
        GenerateComplexGeometry(theApp);
    UpdateData(false);
}

void CModifyInputDlg::OnWaterTable() {
    OnWaterMode(kWaterPhreatic);
}

void CModifyInputDlg::OnWaterPressure() {
    OnWaterMode(kWaterPressures);
}

void CModifyInputDlg::OnWaterMode(int nWaterMode) {
    theApp.m_bInputTouched = 1;
    m_nWaterMode = nWaterMode;
    theApp.m_nWaterMode = nWaterMode;
    if (IsKnownGeometry(theApp.m_nGeometryType)) {
        MarkGroundNodesUnderLayers(theApp, m_nEmbankLayers);
        OpenInputEditor(nWaterMode == kWaterPhreatic ? CInputEditor::WaterTable
                                                     : CInputEditor::WaterPressure);
    }
    UpdateData(false);
}

void CModifyInputDlg::OnOK() {
    // Enter reaches here from any control; what happens last depends on where it was pressed.
    const QWidget* pFocus = GetFocus();
    const int nFocus = pFocus && pFocus->window() == this ? GetDlgCtrlID(pFocus) : 0;
    if (!UpdateData(true))
        return;
    if (m_bComplexGeometry == 0) {
        if (auto message = CheckSimpleEmbankmentFits(theApp)) {
            ShowPolicingMessage(*message, this);
            return;
        }
    }
    if (auto fault = CheckCounts(Counts())) {
        ShowPolicingMessage(fault->m_message, this);
        GotoDlgCtrl(CountEdit(fault->m_eCount));
        return;
    }
    const CEnterChecks checks =
        CheckSectionOnEnter(theApp, Counts(), m_bComplexGeometry, m_factors.m_dLengthFactor);
    ShowMessages(checks.m_messages);
    MarkActiveDocumentChanged();

    if (nFocus == kFoundLayers) {
        GotoDlgCtrl(CountEdit(IsFootingGeometry(theApp.m_nGeometryType)
                                  ? CInputCount::Footings
                                  : CInputCount::EmbankLayers));
        return;
    }
    if (nFocus == kEmbankLayers || nFocus == kFootings) {
        GotoDlgCtrl(CountEdit(CInputCount::FoundLayers));
        return;
    }
    if (nFocus != IDOK)
        return;
    if (auto message = CheckNotSunkenOnOk(theApp, m_bComplexGeometry)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    if (checks.m_bFault)
        return;
    CommitCounts();
    ConfirmInputData(theApp, Counts(), m_factors.m_dLengthFactor);
    EndDialog(IDOK);
}

void CModifyInputDlg::OnCancel() {
    if (auto message = CheckNotSunkenOnCancel(theApp, m_bComplexGeometry)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    theApp.m_nFoundLayers = m_nSavedFoundLayers;
    theApp.m_nEmbankLayers = m_nSavedEmbankLayers;
    theApp.m_nWaterMode = m_nSavedWaterMode;
    theApp.m_nFootings = m_nSavedFootings;
    // The merges take the geometry counts: back with the counts of the project, they take its
    // soils, layers and footings again, not those an editor opened from here was given.
    theApp.m_nGeomFoundationLayers = m_savedGeometryCounts.m_nFoundLayers;
    theApp.m_nGeomEmbankLayers = m_savedGeometryCounts.m_nEmbankLayers;
    theApp.m_nGeomFootings = m_savedGeometryCounts.m_nFootings;
    theApp.m_bComplexGeometry = m_bComplexGeometry;
    EndDialog(IDCANCEL);
}
