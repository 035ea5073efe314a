/*
 * Lets the user edit the consolidation data of each sub-layer of one foundation layer, one grid
 * row per sub-layer, beside a preconsolidation panel from CConsolidationPanelDlg that shows one
 * current sub-layer. A state click or focus in a row first stores the panel into the sub-layer it
 * showed, then loads the new one. Cv is edited in display units in m_dCv and goes back into
 * m_input only when OnOK checks the data. OnOK runs on every Enter, so it validates and moves the
 * focus each time, and it stores only when the OK button has the focus.
 */
#include "settlement/gui/CSubLayersCvDlg.h"

#include "app/core/NumberText.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kCcOverE0 = 1443;
constexpr int kCrOverE0 = 1444;
constexpr int kAccumulated = 1476;
constexpr int kArrow = 1477;
constexpr int kPopTop = 1397;
constexpr int kPopBottom = 1398;
constexpr int kOcr = 1399;

// The controls of sub-layer k (0-based) in the order Enter moves through its edits.
int NumberId(int k) {
    // Sub-layers 1 to 9 take consecutive label ids; the tenth (k = 9) takes a separate id.
    return k < 9 ? 1466 + k : 1085;
}
int NormallyConsolidatedId(int k) {
    return 1478 + 2 * k;
}
int OverConsolidatedId(int k) {
    return 1479 + 2 * k;
}
enum Edit { Cc, Cr, E0, Cv, Percent, Edits };
// Cc, Cr and e0 are interleaved per row, three ids apart (k = 2 gives 1504, 1505, 1506), while Cv
// and the percentage each take a run of consecutive ids.
int EditId(Edit eEdit, int k) {
    switch (eEdit) {
    case Cc:
        return 1498 + 3 * k;
    case Cr:
        return 1499 + 3 * k;
    case E0:
        return 1500 + 3 * k;
    case Cv:
        return 1446 + k;
    default:
        return 1456 + k;
    }
}

} // namespace

CSubLayersCvDlg::CSubLayersCvDlg(QWidget* pParent)
    : CConsolidationPanelDlg("IDD_SUB_LAYERS_CV", "::/Sub_Layer_Cv.htm", pParent) {
    // Made first so that Tab walks the window as it reads, the e0 choice above the sub-layers.
    QWidget* pE0Choice = AddE0Choice(m_input.bE0NotGiven);
    auto* pTable = new QGridLayout;
    const char* const headings[] = {"Sub Layer Number:\n(Where 1 is the upper most sub-layer)",
                                    "State of Consolidating Layer\nN.C.        O.C.",
                                    "Cc",
                                    "Cr",
                                    "e\u2080",
                                    "Sub-Layer Cv",
                                    "% thickness of\nsub-layer from\ntotal thickness\nof layer"};
    for (int c = 0; c < 7; ++c) {
        auto* pHeading = new QLabel(headings[c], this);
        pHeading->setAlignment(Qt::AlignCenter);
        pTable->addWidget(pHeading, 0, c);
    }
    // Row 1 holds the "/ (1 + e0)" labels under the Cc and Cr headings, and ShowE0Edits shows them
    // only when e0 is not given.
    pTable->addWidget(AddControl<QLabel>(kCcOverE0, "/ (1 + e\u2080)"), 1, 2, Qt::AlignCenter);
    pTable->addWidget(AddControl<QLabel>(kCrOverE0, "/ (1 + e\u2080)"), 1, 3, Qt::AlignCenter);
    for (int k = 0; k < kSubLayers; ++k) {
        // Sub-layer rows start at grid row 2, below the headings and the label row.
        const int nRow = k + 2;
        pTable->addWidget(AddControl<QLabel>(NumberId(k), QString::fromStdString(IntText(k + 1))),
                          nRow, 0, Qt::AlignCenter);
        auto* pState = new QWidget(this); // a radio group of its own
        auto* pStateRow = new QHBoxLayout(pState);
        pStateRow->setContentsMargins(0, 0, 0, 0);
        for (int nId : {NormallyConsolidatedId(k), OverConsolidatedId(k)}) {
            auto* pRadio = AddControl<QRadioButton>(nId);
            pRadio->setParent(pState);
            pStateRow->addWidget(pRadio, 0, Qt::AlignCenter);
            // A click both selects the state and moves the panel to this sub-layer; reaching the
            // radio by keyboard moves the panel through the focus handler alone.
            connect(pRadio, &QRadioButton::clicked, this, [this, k] { OnSubLayerStateClicked(k); });
            OnSetFocus(nId, [this, k] { OnSubLayerRowFocus(k); });
        }
        pTable->addWidget(pState, nRow, 1);
        for (int e = Cc; e < Edits; ++e) {
            auto* pEdit = AddControl<QLineEdit>(EditId(static_cast<Edit>(e), k));
            pEdit->setFixedWidth(80);
            OnSetFocus(EditId(static_cast<Edit>(e), k), [this, k] { OnSubLayerRowFocus(k); });
            // Only the percentage edits feed the running total, on each keystroke.
            if (e == Percent)
                connect(pEdit, &QLineEdit::textChanged, this,
                        &CSubLayersCvDlg::UpdateAccumulatedPercent);
            // Column 2 + e puts Cc in column 2 through the percentage in column 6, under their
            // headings.
            pTable->addWidget(pEdit, nRow, 2 + e, Qt::AlignCenter);
        }
    }
    auto* pArrow = AddControl<QLabel>(kArrow, "<span style=\"color:red\">&#9664;</span>");
    pArrow->setTextFormat(Qt::RichText);
    auto* pAccumulated = new QHBoxLayout;
    pAccumulated->addStretch(1);
    pAccumulated->addWidget(pArrow);
    pAccumulated->addWidget(AddControl<QLabel>(kAccumulated));
    pTable->addLayout(pAccumulated, kSubLayers + 2, 1, 1, 6);

    auto* pChoices = new QHBoxLayout;
    pChoices->addWidget(pE0Choice);
    pChoices->addSpacing(30);
    pChoices->addWidget(new QLabel("Cv :", this));
    pChoices->addWidget(m_pCvUnit);
    pChoices->addStretch(1);

    auto* pUpper = new QVBoxLayout;
    pUpper->addLayout(pTable);
    pUpper->addSpacing(10);
    pUpper->addLayout(AddPreconsolidationPanel("(Click on rany cell to change Sub-layer #)",
                                               "Level of overconsolidation within the Sub-layer "
                                               "defined by :",
                                               m_input.bPreconsolidationByPop));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pChoices);
    pLayout->addLayout(pUpper);
    pLayout->addStretch(1);
    pLayout->addLayout(AddOkCancel());
}

void CSubLayersCvDlg::DoDataExchange(CDataExchange& dx) {
    CConsolidationPanelDlg::DoDataExchange(dx);
    for (int k = 0; k < kSubLayers; ++k) {
        CSubLayer& s = m_input.subLayers[k];
        // The two radios take adjacent ids (k = 1 gives 1480 and 1481), and the exchange goes
        // through the first one, the N.C. radio.
        DDX_Radio(dx, NormallyConsolidatedId(k), s.bOverConsolidated);
        DDX_Text(dx, EditId(Cc, k), s.dCc);
        DDX_Text(dx, EditId(Cr, k), s.dCr);
        DDX_Text(dx, EditId(E0, k), s.dE0);
        DDX_Text(dx, EditId(Cv, k), m_dCv[k]);
        DDX_Text(dx, EditId(Percent, k), s.nPercent);
    }
}

bool CSubLayersCvDlg::OnInitDialog() {
    setWindowTitle(QString::fromStdString("Sub-Layers Cv  (for foundation layer # " +
                                          IntText(m_nLayer) + ")"));
    SetUnits();
    m_input = ReadSubLayerInput(theApp, m_nLayer, m_nSubLayers);
    // A count above kSubLayers is held at kSubLayers and a negative one at 0, so loops over the
    // shown rows stay within the array.
    m_nShown = std::clamp(m_nSubLayers, 0, kSubLayers);
    for (int k = 0; k < kSubLayers; ++k)
        m_dCv[k] = m_input.subLayers[k].dCv * m_factors.m_dAreaFactor;
    m_nCurrentSubLayer = 1;
    LoadPanel();
    CConsolidationPanelDlg::OnInitDialog();
    UpdateAccumulatedPercent();
    ShowE0Edits();
    ShowPreconsolidationMode();
    // Hiding the radios' parent hides both radios of a row; with m_nShown = 3, every row from the
    // fourth on is hidden.
    for (int k = m_nShown; k < kSubLayers; ++k) {
        GetDlgItem(NumberId(k))->hide();
        GetDlgItem(NormallyConsolidatedId(k))->parentWidget()->hide();
        for (int e = Cc; e < Edits; ++e)
            GetDlgItem(EditId(static_cast<Edit>(e), k))->hide();
    }
    return true;
}

CSoilState* CSubLayersCvDlg::PanelSoil() {
    // m_nCurrentSubLayer is 1-based, so sub-layer 1 is index 0.
    return &m_input.subLayers[m_nCurrentSubLayer - 1];
}

void CSubLayersCvDlg::LoadPanel() {
    LoadPanelValues();
    m_sCurrent = "Data for Sub-Layer # " + IntText(m_nCurrentSubLayer);
}

void CSubLayersCvDlg::OnSubLayerStateClicked(int k) {
    // If any field is refused, the panel stays on the current sub-layer and nothing is stored.
    if (!UpdateData(true))
        return;
    // The panel goes back into the sub-layer it was showing before m_nCurrentSubLayer changes; the
    // reverse order would write it into the newly chosen one.
    StorePanelValues();
    m_nCurrentSubLayer = k + 1;
    LoadPanel();
    UpdateData(false);
}

void CSubLayersCvDlg::OnSubLayerRowFocus(int k) {
    // Only the panel is exchanged: the row edits keep what is being typed into them.
    if (k + 1 == m_nCurrentSubLayer || !StorePanelEdits())
        return;
    m_nCurrentSubLayer = k + 1;
    LoadPanel();
    ExchangePanel(false);
}

void CSubLayersCvDlg::UpdateAccumulatedPercent() {
    // Read as typed, without refusals: a field being typed into counts as 0 until it is a
    // whole number.
    int nSum = 0;
    // Only shown rows count: 40, 35 and a field holding "2" give 77 %, and the arrow stays
    // visible.
    for (int k = 0; k < m_nShown; ++k) {
        bool bOk = false;
        const int nPercent =
            GetDlgItem<QLineEdit>(EditId(Percent, k))->text().trimmed().toInt(&bOk);
        nSum += bOk ? nPercent : 0;
    }
    QString sText =
        QString::fromStdString("Accumulated value for thickness = " + IntText(nSum) + " %");
    if (nSum != 100)
        sText += "  (should be 100)";
    GetDlgItem<QLabel>(kAccumulated)->setText(sText);
    GetDlgItem(kArrow)->setVisible(nSum != 100);
}

void CSubLayersCvDlg::OnE0ModeChanged() {
    ShowE0Edits();
}

void CSubLayersCvDlg::ShowE0Edits() {
    // bE0NotGiven == 1 hides every e0 edit and shows the "/ (1 + e0)" labels instead; the e0 edits
    // of hidden rows stay hidden either way.
    const bool bGiven = m_input.bE0NotGiven != 1;
    GetDlgItem(kCcOverE0)->setVisible(!bGiven);
    GetDlgItem(kCrOverE0)->setVisible(!bGiven);
    for (int k = 0; k < kSubLayers; ++k)
        GetDlgItem(EditId(E0, k))->setVisible(bGiven && k < m_nShown);
}

void CSubLayersCvDlg::OnOK() {
    CheckSubLayerData();
}

void CSubLayersCvDlg::CheckSubLayerData() {
    if (!UpdateData(true))
        return;
    StorePanelValues();
    // Cv goes back to stored units before the checks, so they see the values as typed.
    for (int k = 0; k < kSubLayers; ++k)
        m_input.subLayers[k].dCv = m_dCv[k] / m_factors.m_dAreaFactor;
    // A message stops both the focus move and the store.
    if (const auto message = ::CheckSubLayerData(m_input)) {
        ShowPolicingMessage(*message, this);
        return;
    }

    // Enter moves through a row's edits and on to the next sub-layer shown, from the last back
    // to the first.
    const int nFocus = GetDlgCtrlID(GetFocus());
    auto moveTo = [this](int nId) { GotoDlgCtrl(nId); };
    // The last edit of a row moves to Cc of the next row, wrapping by the modulo: with three rows
    // shown, the percentage of row 3 moves to Cc of row 1.
    for (int k = 0; k < m_nShown; ++k) {
        for (int e = Cc; e < Edits; ++e) {
            if (nFocus != EditId(static_cast<Edit>(e), k))
                continue;
            if (e + 1 < Edits)
                moveTo(EditId(static_cast<Edit>(e + 1), k));
            else
                moveTo(EditId(Cc, (k + 1) % m_nShown));
            return;
        }
    }
    // In the preconsolidation panel, Enter goes from the top value to the bottom one, and from the
    // bottom or the OCR back to the first row's Cc.
    if (nFocus == kPopTop) {
        moveTo(kPopBottom);
        return;
    }
    if (nFocus == kPopBottom || nFocus == kOcr) {
        moveTo(EditId(Cc, 0));
        return;
    }
    // Only a press with the OK button focused goes on to the conflict check and the store; any
    // other focus just ends here.
    if (nFocus != IDOK)
        return;
    if (const auto conflict = SubLayerConflict(m_input)) {
        ShowPolicingMessage(*conflict, this);
        return;
    }
    // The store, the project change mark and the close happen only after the conflict check
    // passes.
    StoreSubLayerData(theApp, m_input);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
