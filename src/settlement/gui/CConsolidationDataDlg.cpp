/*
 * Runs the Consolidation Data dialog over a working copy of the consolidation input. The
 * constructor lays out the e0 and Cv choices, the layer table, the legend, the preconsolidation
 * panel and the scheme panel. OnInitDialog reads the input, shows layer 0 in the panel and fills
 * the table. Clicks on the table's picture columns change the layer's flags and refill the table,
 * while a number typed into a cell goes straight into its layer; the panel is stored back to its
 * layer whenever the current row changes. FillGrid redraws every row from m_input. OK reads every
 * number cell again and runs the checks, and it stores the copy to the application only when they
 * pass with the focus on the OK button.
 */
#include "settlement/gui/CConsolidationDataDlg.h"

#include "app/core/NumberText.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CShowNoShowCvDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/gui/CCvVaryDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {
// Control ids for the table, the two Cv radios and the two (Pc-Po) edits. kPopTop and kPopBottom
// carry the same ids the base panel gives those edits, and CheckConsolidationData compares them
// with the focused control.
constexpr int kGrid = 1108;
constexpr int kCvConstant = 1404;
constexpr int kCvVaries = 1405;
constexpr int kPopTop = 1397;
constexpr int kPopBottom = 1398;

// Table columns in display order, with Columns as the count. Cc through Cv are the only number
// columns. DrainBoth, DrainTop and DrainBottom are consecutive, so a column minus DrainBoth gives
// the drainage code 0, 1 or 2.
enum Column {
    Consolidates,
    NormallyConsolidated,
    OverConsolidated,
    Cc,
    Cr,
    E0,
    Cv,
    CvTable,
    DrainBoth,
    DrainTop,
    DrainBottom,
    Columns
};

constexpr COLORREF kHighlight = 0x50FF4F; // light green
constexpr COLORREF kCyan = RGB(0, 255, 255);
} // namespace

CConsolidationDataDlg::CConsolidationDataDlg(QWidget* pParent)
    : CConsolidationPanelDlg("IDD_CONSOLIDATION_DATA", "::/Consolidation_Data.htm", pParent) {
    setWindowTitle("Consolidation Data");

    // Made first so that Tab walks the two choices as they read, e0 then Cv.
    QWidget* pE0Choice = AddE0Choice(m_input.bE0NotGiven);
    auto* pCvChoice = new QWidget(this);
    auto* pCvRow = new QHBoxLayout(pCvChoice);
    pCvRow->setContentsMargins(0, 0, 0, 0);
    pCvRow->addWidget(new QLabel("Cv :", pCvChoice));
    for (auto [nId, sText] : {std::pair{kCvConstant, "Constant"}, std::pair{kCvVaries, "Varies"}}) {
        auto* pRadio = AddControl<QRadioButton>(nId, sText);
        pRadio->setParent(pCvChoice); // a radio group of its own
        pCvRow->addWidget(pRadio);
    }
    auto* pChoices = new QHBoxLayout;
    pChoices->addWidget(pE0Choice);
    pChoices->addSpacing(40);
    pChoices->addWidget(pCvChoice);
    // m_pCvUnit is made inside AddE0Choice, so that call must come before this line.
    pChoices->addWidget(m_pCvUnit);
    pChoices->addStretch(1);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(Columns);
    for (int c = 0; c < Columns; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        // Only Cc, Cr, e0 and Cv take typed numbers, shown to four decimals. The other columns
        // hold pictures, are read-only and change only through OnGridMouseDown.
        const bool bNumber = c >= Cc && c <= Cv;
        column.SetKind(bNumber ? CDatatblColumn::Kind::Number : CDatatblColumn::Kind::Picture);
        column.SetFormat(bNumber ? "0.0000" : "");
        column.SetReadOnly(!bNumber);
    }
    m_pGrid->TableWidget()->verticalHeader()->setDefaultSectionSize(32);
    m_pGrid->setMinimumSize(1000, 250);

    auto* pLegend = new QLabel(
        "O C R = Over Consolidation Ratio;  Pc = &sigma;'<sub>p</sub> = Maximum past effective "
        "stress (overconsolidation pressure or pre- consolidation pressure);<br>Po = "
        "&sigma;'<sub>o</sub> = Existing effective overburden stress;  Cc = Compression Index;  "
        "Cr = Recompression Index;  e<sub>0</sub> = Initial void ratio",
        this);
    pLegend->setTextFormat(Qt::RichText);
    pLegend->setWordWrap(true);

    auto* pLower = new QHBoxLayout;
    pLower->addLayout(AddPreconsolidationPanel("(Click on row in table to change Layer #)",
                                               "Level of overconsolidation within the layer "
                                               "defined by :",
                                               m_input.bPreconsolidationByPop),
                      1);
    pLower->addSpacing(20);
    pLower->addLayout(AddSchemeAndNotices(m_input.nFdScheme), 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addWidget(pLegend);
    pLayout->addLayout(pLower);
    pLayout->addLayout(AddOkCancel());

    OnClicked(kCvConstant, &CConsolidationDataDlg::OnCvConstant);
    OnClicked(kCvVaries, &CConsolidationDataDlg::OnCvVaries);
    // Rows reached by a press are switched in OnGridMouseDown itself; currentCellChanged below
    // covers rows reached any other way.
    connect(m_pGrid, &CDatatbl5::MouseDown, this,
            [this](short, short, long x, long y) { OnGridMouseDown(x, y); });
    connect(m_pGrid, &CDatatbl5::CellChanged, this, &CConsolidationDataDlg::OnGridCellEdited);
    connect(m_pGrid->TableWidget(), &QTableWidget::currentCellChanged, this,
            [this] { FollowCurrentRow(); });
    // Lets eventFilter see the table's focus and key events before the table does.
    m_pGrid->TableWidget()->installEventFilter(this);
}

void CConsolidationDataDlg::DoDataExchange(CDataExchange& dx) {
    CConsolidationPanelDlg::DoDataExchange(dx);
    DDX_Radio(dx, kCvConstant, m_input.bCvVaries);
}

bool CConsolidationDataDlg::OnInitDialog() {
    // SetUnits comes first because ShowCurrentLayer and FillGrid scale by m_factors. m_input is
    // assigned in place, so the pointers the base panel took into it in the constructor stay
    // valid.
    SetUnits();
    m_input = ReadConsolidationInput(theApp);
    m_nCurrentLayer = 0;
    ShowCurrentLayer();
    FillGrid(false);
    CConsolidationPanelDlg::OnInitDialog();
    ShowPreconsolidationMode();
    // The panel edits appear only when a layer 0 exists and consolidates; with no layers they stay
    // hidden.
    ShowPanelEdits(m_input.nLayers > 0 && m_input.layers[0].bConsolidates == 1);
    return true;
}

CSoilState* CConsolidationDataDlg::PanelSoil() {
    // Null when the current layer is past the last one, as with nLayers 0; the base panel then
    // loads and stores nothing.
    return m_nCurrentLayer < m_input.nLayers ? &m_input.layers[m_nCurrentLayer] : nullptr;
}

void CConsolidationDataDlg::ShowCurrentLayer() {
    if (!PanelSoil())
        return;
    LoadPanelValues();
    // For example, m_nCurrentLayer 2 gives "Data for Layer # 3", and the description of layer 3 is
    // shown.
    m_sCurrent = "Data for Layer # " + IntText(m_nCurrentLayer + 1);
    ShowSoilDescription(m_nCurrentLayer + 1);
}

void CConsolidationDataDlg::FillGrid(bool bRefill) {
    std::optional<CCheckMessage> message;
    // Only a refill normalises the states. Its message waits until the table is redrawn, so the
    // user sees the new states behind it.
    if (bRefill)
        message = NormaliseConsolidationStates(m_input);
    const bool bE0NotGiven = m_input.bE0NotGiven == 1;
    const bool bCvVaries = m_input.bCvVaries == 1;
    const QString sOverE0 = bE0NotGiven ? "\r/ (1 + e\u2080)" : "";
    const QString headings[Columns] = {"Layer\rUndergoing\rConsolidation",
                                       "N.C.",
                                       "O.C.",
                                       "Cc" + sOverE0,
                                       "Cr" + sOverE0,
                                       "e\u2080",
                                       "Cv\r" + QString::fromStdString(CvUnitLabel()),
                                       "",
                                       "Free\rdraining at :\rTop and\rBottom",
                                       "Free\rdraining at :\rTop",
                                       "Free\rdraining at :\rBottom"};

    // The fill takes the current cell away and puts it back: no row is moved to.
    m_bFilling = true;
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int c = 0; c < Columns; ++c)
        m_pGrid->GetColumns().GetColumn(c).SetHeading(headings[c]);
    for (int j = 0; j < m_input.nLayers; ++j) {
        const CConsolidationLayer& soil = m_input.layers[j];
        const bool bConsolidates = soil.bConsolidates == 1;
        // For a layer that does not consolidate, every radio cell shows the not-applicable picture
        // instead of a selected or empty radio.
        auto radio = [bConsolidates](bool bSelected) {
            return bConsolidates ? RadioPicture(bSelected) : NotApplicablePicture();
        };
        // Cv is held in SI and shown times m_dAreaFactor. Drainage codes 0, 1 and 2 select the
        // Both, Top and Bottom radios.
        rows.AddRow({ConsolidatingPicture(bConsolidates), radio(soil.bOverConsolidated == 0),
                     radio(soil.bOverConsolidated == 1), soil.dCc, soil.dCr, soil.dE0,
                     soil.dCv * m_factors.m_dAreaFactor, CvTablePicture(bCvVaries),
                     radio(soil.nDrainage == 0), radio(soil.nDrainage == 1),
                     radio(soil.nDrainage == 2)});
    }
    m_pGrid->SetRedraw(true);
    m_bFilling = false;

    CDatatblCells cells = m_pGrid->GetCells();
    for (int j = 0; j < m_input.nLayers; ++j) {
        // The number cells of a non-consolidating layer are marked not applicable, and
        // CheckConsolidationData does not copy them back either.
        if (m_input.layers[j].bConsolidates != 1) {
            for (int c = Cc; c <= Cv; ++c)
                cells.GetCell(j, c).SetNotApplicable(true);
        }
    }
    // Only an in-range row is highlighted, so -1 or a row past the last layer leaves the table
    // plain.
    if (m_nHighlightRow >= 0 && m_nHighlightRow < m_input.nLayers) {
        for (int c = NormallyConsolidated; c <= Cv; ++c)
            cells.GetCell(m_nHighlightRow, c).SetColor(kHighlight);
    }
    for (int j = 0; j < m_input.nLayers; ++j) {
        // A refill colours both Cv cells by mode, with cyan marking the one in use. The first fill
        // only greys the Cv value while Cv varies.
        if (bRefill) {
            cells.GetCell(j, Cv).SetColor(bCvVaries ? kDialogGrey : kCyan);
            cells.GetCell(j, CvTable).SetColor(bCvVaries ? kCyan : kDialogGrey);
        } else if (bCvVaries) {
            cells.GetCell(j, Cv).SetColor(kDialogGrey);
        }
        // When e0 is not given, it is greyed and not applicable in every row, and OK skips reading
        // it.
        if (bE0NotGiven) {
            cells.GetCell(j, E0).SetColor(kDialogGrey);
            cells.GetCell(j, E0).SetNotApplicable(true);
        }
    }
    if (message)
        ShowPolicingMessage(*message, this);
}

void CConsolidationDataDlg::showEvent(QShowEvent* pEvent) {
    CConsolidationPanelDlg::showEvent(pEvent);
    // Non-spontaneous shows are the ones the program makes, such as the first; a window brought
    // back by the window system keeps its width.
    if (!pEvent->spontaneous())
        WidenForColumns(*this, *m_pGrid);
}

void CConsolidationDataDlg::OnCvConstant() {
    // A panel edit that holds no number makes UpdateData fail, and then the Cv choice is not
    // applied.
    if (!UpdateData(true))
        return;
    m_input.bCvVaries = 0;
    FillGrid(true);
}

void CConsolidationDataDlg::OnCvVaries() {
    if (!UpdateData(true))
        return;
    m_input.bCvVaries = 1;
    if (theApp.m_sShowCvNote == "SHOW") {
        CShowNoShowCvDlg note(this);
        note.DoModal();
    }
    FillGrid(true);
}

void CConsolidationDataDlg::OnE0ModeChanged() {
    FillGrid(true);
}

void CConsolidationDataDlg::OnGridMouseDown(long x, long y) {
    int r = -1;
    int c = -1;
    m_pGrid->GetCells().HitTest(static_cast<int>(x), static_cast<int>(y), &r, &c);
    // The row pressed is about to be current: the panel moves to its layer before the press acts.
    if (r < 0 || r >= m_input.nLayers || !ShowLayerOfRow(r))
        return;
    CConsolidationLayer& soil = m_input.layers[r];
    switch (c) {
    case Consolidates:
        // Toggles between 1 and 0; any value other than 1 becomes 1.
        soil.bConsolidates = soil.bConsolidates == 1 ? 0 : 1;
        FillGrid(true);
        break;
    case NormallyConsolidated:
    case OverConsolidated:
        soil.bOverConsolidated = c == OverConsolidated ? 1 : 0;
        FillGrid(true);
        break;
    case DrainBoth:
    case DrainTop:
    case DrainBottom:
        // For example, a click in DrainTop gives 1 and one in DrainBottom gives 2.
        soil.nDrainage = c - DrainBoth;
        FillGrid(true);
        break;
    case CvTable:
        OnCvTable(r);
        break;
    // Clicks on the number columns change nothing here; those cells are edited in place.
    default:
        break;
    }
    // The panel is reloaded after every click because a refill may have reset the layer's OCR, and
    // its edits are shown only for a consolidating layer.
    ShowCurrentLayer();
    UpdateData(false);
    ShowPanelEdits(soil.bConsolidates == 1);
}

void CConsolidationDataDlg::OnCvTable(int nRow) {
    if (m_input.bCvVaries != 1)
        return;
    const CConsolidationLayer& soil = m_input.layers[nRow];
    if (soil.bConsolidates != 1) {
        // Layer numbers in messages and in the Cv dialog are 1-based.
        ShowPolicingMessage(NumberedMessage(CSettlementMessage::NotConsolidating, {nRow + 1}),
                            this);
        return;
    }
    CCvVaryDlg dlg(this);
    dlg.m_nLayer = nRow + 1;
    // The Cv dialog gets the layer's Cv in the units the table shows.
    dlg.m_dLayerCv = soil.dCv * m_factors.m_dAreaFactor;
    dlg.DoModal();
}

void CConsolidationDataDlg::FollowCurrentRow() {
    const int nRow = m_pGrid->TableWidget()->currentRow();
    // m_bFilling skips the current-cell moves a fill causes, so a refill never stores the panel or
    // switches layers. Staying on the same row is skipped as well.
    if (m_bFilling || nRow < 0 || nRow >= m_input.nLayers || nRow == m_nCurrentLayer)
        return;
    ShowLayerOfRow(nRow);
}

bool CConsolidationDataDlg::ShowLayerOfRow(int nRow) {
    // What was typed into the panel belongs to the layer shown so far.
    if (!StorePanelEdits())
        return false;
    // The panel is stored even when the row is the one already shown; only a new row reloads and
    // redisplays it.
    if (nRow != m_nCurrentLayer) {
        m_nCurrentLayer = nRow;
        ShowCurrentLayer();
        UpdateData(false);
        ShowPanelEdits(m_input.layers[nRow].bConsolidates == 1);
    }
    return true;
}

bool CConsolidationDataDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    QTableWidget* pTable = m_pGrid->TableWidget();
    // A row moved to while a panel edit held no number left the panel on its layer: back in the
    // table, the panel shows the row the user is on.
    if (pWatched == pTable && pEvent->type() == QEvent::FocusIn)
        FollowCurrentRow();
    if (pWatched == pTable && pEvent->type() == QEvent::KeyPress && m_input.bCvVaries == 1 &&
        pTable->currentColumn() == Cv && TypesIntoCell(*static_cast<QKeyEvent*>(pEvent))) {
        // While Cv varies, the layer's Cv is only where its table starts: a key that would type
        // over it opens the table, as a click on "CLICK for DATA" does. F2 or a double click
        // still edit the Cv itself.
        const int nRow = pTable->currentRow();
        if (nRow >= 0 && nRow < m_input.nLayers)
            OnCvTable(nRow);
        // Returning true keeps the key from the table even when no layer's row is current, so it
        // never types over Cv.
        return true;
    }
    return CConsolidationPanelDlg::eventFilter(pWatched, pEvent);
}

void CConsolidationDataDlg::OnGridCellEdited(long nRow, long nColumn) {
    if (nRow < 0 || nRow >= m_input.nLayers)
        return;
    // An edit changes its cell's value alone: the panel moves with the current row, storing its
    // values to the layer it showed, and never takes the row edited as its layer without that.
    const std::optional<double> dValue = GridNumber(*m_pGrid, nRow, nColumn);
    // A cell without a number leaves the layer's value as it was.
    if (!dValue)
        return; // OK reads the cells again and refuses what is not a number
    CConsolidationLayer& soil = m_input.layers[nRow];
    switch (nColumn) {
    case Cc:
        soil.dCc = *dValue;
        break;
    case Cr:
        soil.dCr = *dValue;
        break;
    case E0:
        soil.dE0 = *dValue;
        break;
    case Cv:
        // The inverse of FillGrid's scaling: the typed Cv divided by m_dAreaFactor is stored in
        // SI.
        soil.dCv = *dValue / m_factors.m_dAreaFactor;
        break;
    default:
        break;
    }
}

void CConsolidationDataDlg::OnOK() {
    CheckConsolidationData();
}

void CConsolidationDataDlg::CheckConsolidationData() {
    if (!UpdateData(true))
        return;
    // The panel is stored to the current layer first, since OK can be pressed before a focus
    // change has moved its values into the layer.
    StorePanelValues();
    // The vectors are sized to nLayers; e0 stays unread while it is not given and is then never
    // copied.
    const auto n = static_cast<std::size_t>(m_input.nLayers);
    std::vector<double> cc(n), cr(n), e0(n), cv(n);
    if (!ReadGridNumbers(*m_pGrid, Cc, cc) || !ReadGridNumbers(*m_pGrid, Cr, cr) ||
        !ReadGridNumbers(*m_pGrid, Cv, cv) ||
        (m_input.bE0NotGiven != 1 && !ReadGridNumbers(*m_pGrid, E0, e0)))
        return;
    // Only consolidating layers take the table's numbers; the others keep what they held behind
    // their not-applicable cells.
    for (std::size_t j = 0; j < n; ++j) {
        CConsolidationLayer& soil = m_input.layers[j];
        if (soil.bConsolidates != 1)
            continue;
        soil.dCc = cc[j];
        soil.dCr = cr[j];
        soil.dCv = cv[j] / m_factors.m_dAreaFactor;
        if (m_input.bE0NotGiven != 1)
            soil.dE0 = e0[j];
    }
    // The leading :: calls the free checking function, which the member of the same name would
    // otherwise hide.
    if (const auto message = ::CheckConsolidationData(m_input, theApp)) {
        ShowPolicingMessage(*message, this);
        return;
    }

    // Once the checks pass, the focused control decides the outcome. The top and bottom edits hand
    // the focus to each other, and any control other than OK stops here.
    const int nFocus = GetDlgCtrlID(GetFocus());
    if (nFocus == kPopTop || nFocus == kPopBottom) {
        GotoDlgCtrl(nFocus == kPopTop ? kPopBottom : kPopTop);
        return;
    }
    if (nFocus != IDOK)
        return; // the OCR edit keeps the focus
    // The normally consolidated conflict check runs only from the OK button, after the general
    // checks.
    if (const auto conflict = NormallyConsolidatedConflict(m_input)) {
        ShowPolicingMessage(*conflict, this);
        return;
    }
    // Nothing reaches the application before this point, so every earlier return leaves the
    // project untouched.
    StoreConsolidationData(theApp, m_input);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
