#include "app/gui/kit/CBoundaryPage.h"

#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/CDC.h"
#include "platform/CPropertySheet.h"
#include "platform/Datatbl5.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

namespace {

constexpr int kPointAdd = 1203;
constexpr int kPointDelete = 1204;
constexpr int kPointMove = 1205;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kDefaultScale = 1024;
constexpr int kTruncate = 1058;
constexpr int kNextNode = 1064;
constexpr int kPrevNode = 1065;
constexpr int kSaveScale = 1023;
constexpr int kDescriptionChars = 50;
// The unit weight shows with the two decimals of the soil tables and the report; the other
// numbers in their shortest form.
constexpr int kUnitWeightDecimals = 2;

// The smallest page holds its controls; the sheet makes the pages larger where the screen
// allows. The controls keep to the left column and the band along the top (the first page's
// reference node, scale and template buttons), and the drawing has the rest.
constexpr int kPageWidth = 772;
constexpr int kPageHeight = 440;
constexpr int kDrawingLeft = 372;
constexpr int kDrawingTop = 100;
constexpr int kDrawingRightMargin = 6;
constexpr int kDrawingBottomMargin = 26; // the resource label's line
// The point table ends this far above the page's bottom edge, the resource label starts this far
// left of its right edge and above its bottom edge.
constexpr int kGridBottomGap = 130;
constexpr int kIdLabelFromRight = 130;
constexpr int kIdLabelFromBottom = 22;
constexpr int kRowHeight = 26;
constexpr int kHeadingHeight = 22;
// The field rows: caption, symbol, unit label and edit side by side.
constexpr int kCaptionLeft = 8;
constexpr int kSymbolLeft = 120;
constexpr int kUnitLeft = 136;
constexpr int kEditLeft = 200;
constexpr int kDescriptionLeft = 128;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

CBoundaryPage::CBoundaryPage(std::string sTemplateName, const QString& sTabCaption,
                             const CBoundaryPageConfig& config)
    : CPropertyPage(std::move(sTemplateName), sTabCaption, "::/" + config.m_sHelpTopic + ".htm"),
      m_config(config) {
    SetDialogColors(kDialogGrey);
    setMinimumSize(kPageWidth, kPageHeight);
    setMouseTracking(true);
}

void CBoundaryPage::BuildControls(const std::vector<CFieldRow>& rows,
                                  const char* pszTemplateButton) {
    // The controls under the table keep their distance from the page's bottom edge, and the
    // table grows with the page.
    auto anchorToBottom = [this](QWidget* pControl) {
        m_bottomControls.push_back({pControl, kPageHeight - pControl->y()});
    };
    int y = 8;
    for (const CFieldRow& row : rows) {
        if (row.m_nEditId == 0) {
            (new QLabel(row.m_pszCaption, this))->setGeometry(kCaptionLeft, y + 3, 270, 18);
            y += kHeadingHeight;
            continue;
        }
        (new QLabel(row.m_pszCaption, this))->setGeometry(kCaptionLeft, y + 3, 112, 18);
        if (row.m_pszSymbol)
            (new QLabel(row.m_pszSymbol, this))->setGeometry(kSymbolLeft, y + 3, 14, 18);
        if (row.m_nUnitLabelId != 0)
            AddControl<QLabel>(row.m_nUnitLabelId)->setGeometry(kUnitLeft, y + 3, 62, 18);
        auto* pEdit = AddControl<QLineEdit>(row.m_nEditId);
        pEdit->setGeometry(kEditLeft, y, 76, 22);
        pEdit->installEventFilter(this);
        y += kRowHeight;
    }
    (new QLabel("Description of Soil :", this))->setGeometry(kCaptionLeft, y + 3, 120, 18);
    auto* pDescription = AddControl<QLineEdit>(kIdDescription);
    pDescription->setGeometry(kDescriptionLeft, y, kEditLeft + 76 - kDescriptionLeft, 22);
    pDescription->setMaxLength(kDescriptionChars);
    y += kRowHeight + 4;

    m_pGrid = AddControl<CDatatbl5>(kIdPointTable);
    m_pGrid->SetColumnCount(2);
    m_pGrid->SetRowEditKeys(true);
    // The cells keep the full value; X and Z read alike, in feet as in metres.
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        m_pGrid->GetColumns().GetItem(nColumn).SetFormat("0.00");
    m_pGrid->setGeometry(8, y, 238, kPageHeight - y - kGridBottomGap);
    WireGrid();
    y = kPageHeight - 100;
    auto* pNodalHeading = new QLabel("Nodal points defining the surface :", this);
    pNodalHeading->setGeometry(kCaptionLeft, y - kHeadingHeight, 240, 18);
    anchorToBottom(pNodalHeading);

    struct CButton {
        int m_nId;
        const char* m_pszText;
        void (CBoundaryPage::*m_pHandler)();
    };
    const CButton mouseButtons[] = {{kPointAdd, "Add", &CBoundaryPage::OnPointAdd},
                                    {kPointDelete, "Delete", &CBoundaryPage::OnPointDelete},
                                    {kPointMove, "Move", &CBoundaryPage::OnPointMove},
                                    {kZoomIn, "Zoom +", &CBoundaryPage::OnZoomIn},
                                    {kZoomOut, "Zoom -", &CBoundaryPage::OnZoomOut},
                                    {kTruncate, "Trunc.", &CBoundaryPage::OnTruncate}};
    int x = 8;
    for (const CButton& button : mouseButtons) {
        AddControl<QPushButton>(button.m_nId, button.m_pszText)->setGeometry(x, y, 56, 24);
        anchorToBottom(GetDlgItem(button.m_nId));
        OnClicked(button.m_nId, button.m_pHandler);
        x += 60;
    }
    y += 30;
    AddControl<QPushButton>(kDefaultScale, "Defa&ult Scale")->setGeometry(8, y, 110, 24);
    anchorToBottom(GetDlgItem(kDefaultScale));
    OnClicked(kDefaultScale, &CBoundaryPage::OnDefaultScale);
    AddControl<QLabel>(kIdCursorX)->setGeometry(128, y + 3, 110, 18);
    anchorToBottom(GetDlgItem(kIdCursorX));
    AddControl<QLabel>(kIdCursorZ)->setGeometry(244, y + 3, 110, 18);
    anchorToBottom(GetDlgItem(kIdCursorZ));
    y += 30;
    auto* pHelpNote = new QLabel("For help, press F1", this);
    pHelpNote->setGeometry(8, y + 3, 120, 18);
    anchorToBottom(pHelpNote);
    AddDialogIdLabel()->setGeometry(kPageWidth - kIdLabelFromRight,
                                    kPageHeight - kIdLabelFromBottom, 124, 16);

    if (m_config.m_bFirstPage) {
        const CButton firstButtons[] = {
            {kPrevNode, "< Prev. node", &CBoundaryPage::OnPrevNode},
            {kNextNode, "Next node >", &CBoundaryPage::OnNextNode},
            {kSaveScale, "Save Scale", &CBoundaryPage::OnSaveScale},
            {kIdPlotTemplate, pszTemplateButton, &CBoundaryPage::OnPlotTemplate}};
        // The reference node's prompt takes two lines; the template button sits below the
        // node and scale buttons, beside the isometric button of the embankment.
        AddControl<QLabel>(kIdRefNodeLabel)->setGeometry(380, 4, 300, 34);
        x = 380;
        y = 40;
        for (const CButton& button : firstButtons) {
            if (button.m_nId == kIdPlotTemplate) {
                x = 380;
                y += 28;
            }
            const int nWidth = button.m_nId == kIdPlotTemplate ? 170 : 90;
            AddControl<QPushButton>(button.m_nId, button.m_pszText)->setGeometry(x, y, nWidth, 24);
            OnClicked(button.m_nId, button.m_pHandler);
            x += nWidth + 6;
        }
    }
}

void CBoundaryPage::WireGrid() {
    connect(m_pGrid, &CDatatbl5::RowAdded, this, [this](long) { Core().OnGridRowAdded(); });
    connect(m_pGrid, &CDatatbl5::RowDeleted, this, [this](long) { Core().OnGridRowDeleted(); });
    connect(m_pGrid, &CDatatbl5::Changed, this, [this] { Core().OnGridChanged(); });
    connect(m_pGrid, &CDatatbl5::CellChanged, this,
            [this](long, long) { Core().OnGridCellChanged(); });
    connect(m_pGrid, &CDatatbl5::EditDone, this, [this] { Core().ReadGridIntoLayer(); });
    connect(m_pGrid, &CDatatbl5::KeyDown, this,
            [this](short* pnKey, short) { Core().OnGridKeyDown(*pnKey); });
}

// ---- Point table --------------------------------------------------------------------------------

void CBoundaryPage::SetRedraw(bool bRedraw) {
    m_pGrid->SetRedraw(bRedraw);
}

void CBoundaryPage::SetFillOption(bool bFill) {
    m_pGrid->GetOptions().SetFillOption(bFill);
}

void CBoundaryPage::SetMaxRows(int nRows) {
    m_pGrid->SetMaxRows(nRows);
}

void CBoundaryPage::SetColumnColor(int nColumn, CColorRef crColor) {
    m_pGrid->GetColumns().GetColumn(nColumn).SetColor(crColor);
}

void CBoundaryPage::SetColumnHeading(int nColumn, const std::string& sHeading) {
    m_pGrid->GetColumns().GetColumn(nColumn).SetHeading(Text(sHeading));
}

void CBoundaryPage::SetCellColor(int nRow, int nColumn, CColorRef crColor) {
    m_pGrid->GetCells().GetCell(nRow, nColumn).SetColor(crColor);
}

void CBoundaryPage::SetCellReadOnly(int nRow, int nColumn, bool bReadOnly) {
    m_pGrid->GetCells().GetCell(nRow, nColumn).SetReadOnly(bReadOnly);
}

void CBoundaryPage::SetRowSelected(int nRow, bool bSelected) {
    m_pGrid->GetRows().GetItem(nRow).SetSelected(bSelected);
}

void CBoundaryPage::ClearRows() {
    m_pGrid->GetRows().ClearRows();
}

void CBoundaryPage::InsertRow(int nPosition, double dX, double dZ) {
    m_pGrid->GetRows().InsertRow(nPosition, {dX, dZ});
}

void CBoundaryPage::RemoveRow(int nRow) {
    m_pGrid->GetRows().RemoveRow(nRow);
}

int CBoundaryPage::RowCount() const {
    return m_pGrid->GetRows().GetCount();
}

std::optional<double> CBoundaryPage::Value(int nRow, int nColumn) const {
    return GridNumber(*m_pGrid, nRow, nColumn);
}

void CBoundaryPage::SetValue(int nRow, int nColumn, double dValue) {
    m_pGrid->GetCells().GetCell(nRow, nColumn).SetValue(dValue);
}

// ---- View ---------------------------------------------------------------------------------------

void CBoundaryPage::Repaint() {
    update();
}

void CBoundaryPage::SetFocusTo(int nControlId) {
    QWidget* pControl = GetDlgItem(nControlId);
    if (pControl == m_pGrid) {
        // The cells take the keys, and one of them is current to type into, shown selected as
        // a click into it shows it: the cell the table was left on, else the first.
        QTableWidget* pTable = m_pGrid->TableWidget();
        const QModelIndex current = pTable->currentIndex().isValid() ? pTable->currentIndex()
                                                                     : pTable->model()->index(0, 0);
        if (current.isValid())
            pTable->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        pControl = pTable;
    }
    if (pControl)
        GotoDlgCtrl(pControl);
}

void CBoundaryPage::SetSheetCaption(const std::string& sCaption) {
    if (CPropertySheet* pSheet = GetSheet())
        pSheet->SetTitle(Text(sCaption));
}

void CBoundaryPage::ReadFields() {
    for (const CField& field : Fields()) {
        auto* pEdit = GetDlgItem<QLineEdit>(field.m_nId);
        if (field.m_bReadOnly || !pEdit)
            continue;
        const std::string sText = pEdit->text().toStdString();
        if (field.m_psText) {
            *field.m_psText = sText;
        } else if (const std::optional<double> value = ParseDouble(sText);
                   value && !ShowsValue(field, sText)) {
            *field.m_pdValue = *value;
        }
    }
}

void CBoundaryPage::ShowFields() {
    for (const CField& field : Fields()) {
        QWidget* pControl = GetDlgItem(field.m_nId);
        if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
            pLabel->setText(Text(*field.m_psText));
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
            const std::string sText = pEdit->text().toStdString();
            if (field.m_psText) {
                pEdit->setText(Text(*field.m_psText));
            } else if (ParseDouble(sText) && !ShowsValue(field, sText)) {
                // A field the user is still typing in, or that shows its value, keeps its text.
                CDataExchange dx(*this, false);
                ExchangeNumber(dx, field);
            }
        }
    }
}

void CBoundaryPage::ExchangeNumber(CDataExchange& dx, const CField& field) {
    if (field.m_nId == kIdUnitWeight)
        DDX_Text(dx, field.m_nId, *field.m_pdValue, kUnitWeightDecimals);
    else
        DDX_Text(dx, field.m_nId, *field.m_pdValue);
}

bool CBoundaryPage::ShowsValue(const CField& field, const std::string& sText) {
    const double dValue = *field.m_pdValue;
    return ShowsNumber(QString::fromStdString(sText), dValue,
                       field.m_nId == kIdUnitWeight ? kUnitWeightDecimals : -1) ||
           ParseDouble(sText) == dValue;
}

void CBoundaryPage::ShowMessage(const CCheckMessage& message) {
    ShowPolicingMessage(message, this);
}

void CBoundaryPage::DoDataExchange(CDataExchange& dx) {
    for (const CField& field : Fields()) {
        if (field.m_pdValue) {
            ExchangeNumber(dx, field);
        } else if (field.m_bReadOnly) {
            if (!dx.m_bSaveAndValidate)
                GetDlgItem<QLabel>(field.m_nId)->setText(Text(*field.m_psText));
        } else {
            DDX_Text(dx, field.m_nId, *field.m_psText);
            DDV_MaxChars(dx, *field.m_psText, kDescriptionChars);
        }
    }
}

// A page turned to comes to the front with the focus wherever the turn left it: on the tab row
// after a click, in the field last used after a key. It is activated as its unit weight's focus
// would activate it, so that it never shows, draws or reads back a layer's points as they stood
// before another page changed them, and the caption names it. The page shown as the sheet opens
// has just been filled, and the sheet keeps its opening caption until a unit weight is entered.
bool CBoundaryPage::OnSetActive() {
    if (GetSheet() && GetSheet()->isVisible())
        Core().OnActivate();
    return CPropertyPage::OnSetActive();
}

QRect CBoundaryPage::DrawingArea() const {
    return QRect(kDrawingLeft, kDrawingTop, width() - kDrawingLeft - kDrawingRightMargin,
                 height() - kDrawingTop - kDrawingBottomMargin);
}

void CBoundaryPage::PaintSection(CDC& dc) {
    const QRect area = DrawingArea();
    Core().OnPaint(area.width(), area.height());
    dc.SetViewportOrg(area.left(), area.top());
    dc.IntersectClipRect(0, 0, area.width(), area.height());
    DrawSection(dc);
    dc.RemoveClip();
}

// ---- Events -------------------------------------------------------------------------------------

void CBoundaryPage::OnFieldFocusIn(int /*nId*/) {
    Core().OnSetFocusField();
}

void CBoundaryPage::OnFieldFocusOut(int /*nId*/) {}

bool CBoundaryPage::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const int nId = GetDlgCtrlID(qobject_cast<QWidget*>(pWatched));
    if (pEvent->type() == QEvent::FocusIn) {
        if (nId == kIdUnitWeight)
            Core().OnActivate();
        else
            OnFieldFocusIn(nId);
    } else if (pEvent->type() == QEvent::FocusOut) {
        OnFieldFocusOut(nId);
    }
    return CPropertyPage::eventFilter(pWatched, pEvent);
}

void CBoundaryPage::paintEvent(QPaintEvent* pEvent) {
    CPropertyPage::paintEvent(pEvent);
    CDC dc(this);
    PaintSection(dc);
}

void CBoundaryPage::resizeEvent(QResizeEvent* pEvent) {
    CPropertyPage::resizeEvent(pEvent);
    for (const auto& [pControl, nFromBottom] : m_bottomControls)
        pControl->move(pControl->x(), height() - nFromBottom);
    m_pGrid->resize(m_pGrid->width(), height() - m_pGrid->y() - kGridBottomGap);
    if (QWidget* pLabel = GetDlgItem(kDialogIdLabel))
        pLabel->move(width() - kIdLabelFromRight, height() - kIdLabelFromBottom);
}

void CBoundaryPage::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint pos = pEvent->position().toPoint() - DrawingArea().topLeft();
    setCursor(Core().ShowMousePosition(pos.x(), pos.y()) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CBoundaryPage::mouseReleaseEvent(QMouseEvent* pEvent) {
    const QRect area = DrawingArea();
    if (pEvent->button() == Qt::LeftButton && area.contains(pEvent->position().toPoint())) {
        const QPoint pos = pEvent->position().toPoint() - area.topLeft();
        Core().OnEditNodeByMouse(pos.x(), pos.y());
    }
}

void CBoundaryPage::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        const CEnterKey enter = Core().OnEnterKey(GetFocusedDlgCtrlID(*this));
        if (enter.m_bConsumed) {
            SetFocusTo(enter.m_nFocusTo);
            return;
        }
    }
    CPropertyPage::keyPressEvent(pEvent);
}
