#include "app/core/BoundaryPage.h"

#include "app/core/AppMessages.h"
#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Keys of the table that move the selection and so show another part of the boundary.
bool IsNavigationKey(int nKeyCode) {
    constexpr int kTab = 0x09;
    constexpr int kLeft = 0x25;
    constexpr int kDown = 0x28;
    return nKeyCode == kTab || (nKeyCode >= kLeft && nKeyCode <= kDown);
}

// The pick square: a point drawn at most 3 pixels away in each direction.
bool IsNear(int nClick, int nPixel) {
    return nClick - 4 < nPixel && nPixel < nClick + 4;
}

} // namespace

CBoundaryPageCore::CBoundaryPageCore(CVeldoApp& app, CBoundaryPageConfig config, IPointTable& table,
                                     IBoundaryPageView& view, const CBoundaryPageCore* pFirstPage)
    : m_nLayerIndex(config.m_nLayerIndex), m_app(app), m_config(std::move(config)), m_table(table),
      m_view(view), m_pFirstPage(pFirstPage) {}

// ---- Initialisation and the table -------------------------------------------------------------

void CBoundaryPageCore::InitialiseCommon() {
    CUnitFactors factors;
    SetUnitFactors(factors, m_app.m_nUnits);
    m_nUnits = m_app.m_nUnits;
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dUnitWeightFactor = factors.m_dUnitWeightFactor;
    m_nLayerIndex = m_config.m_nLayerIndex;
    // Opening a page brings the scale that all pages share back to the saved one.
    m_dZoom = m_app.m_dSavedScale;
    m_app.m_dDrawScale = m_dZoom;
    m_nEditMode = kModeNone;
    m_nClientWidth = 0;
    m_nClientHeight = 0;
    m_nPoints = std::clamp(WorkingCount(m_nLayerIndex), 0, m_config.m_nCapacity);
    m_nDrawnPoints = m_nPoints;
    m_nGridRows = 0;
    // The kept point starts as the first point, so that a table read before any row was
    // deleted restores a point of this layer rather than an undefined one.
    m_dLastPointX = WorkingX(m_nLayerIndex)[0];
    m_dLastPointZ = WorkingZ(m_nLayerIndex)[0];
    m_table.SetMaxRows(m_config.m_nCapacity);
}

void CBoundaryPageCore::FillPointTable(bool bHeadings) {
    // A count beyond the arrays (a damaged project) is read only as far as they go.
    m_nPoints = std::clamp(WorkingCount(m_nLayerIndex), 0, m_config.m_nCapacity);
    m_nDrawnPoints = m_nPoints;
    m_nGridRows = 0;
    const int nPoints = m_nPoints;
    const auto xs = WorkingX(m_nLayerIndex);
    const auto zs = WorkingZ(m_nLayerIndex);
    m_table.SetRedraw(false);
    m_table.ClearRows();
    m_table.SetFillOption(true);
    m_table.SetColumnColor(0, kXColumnColor);
    m_table.SetColumnColor(1, kZColumnColor);
    if (bHeadings) {
        const std::string sUnit = "\r" + ScreenLengthLabel(m_nUnits);
        m_table.SetColumnHeading(0, "X" + sUnit);
        m_table.SetColumnHeading(1, "Z" + sUnit);
    }
    m_pointRows.clear();
    m_filledRows.clear();
    for (int i = 0; i < nPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const CFilledRow row{{xs[k] * m_dLengthFactor, zs[k] * m_dLengthFactor}, {xs[k], zs[k]}};
        m_table.InsertRow(-2, row.shown[0], row.shown[1]);
        m_filledRows.push_back(row);
        m_pointRows.push_back(i);
    }
    if (nPoints > 0)
        m_table.SetRowSelected(0, false);
    ShowLevelledZ();
    m_table.SetRedraw(true);
}

bool CBoundaryPageCore::ReadRowsIntoLayer() {
    // Never a row the table no longer has (m_nPoints still counts a row deleted since the last
    // paint), nor one beyond the working row.
    const int n = std::max(0, std::min({m_nPoints, m_table.RowCount(), m_config.m_nCapacity}));
    const auto xs = WorkingX(m_nLayerIndex);
    const auto zs = WorkingZ(m_nLayerIndex);
    m_pointRows.clear();
    const auto metres = [this](int nRow, int nColumn, double dShown) {
        const auto r = static_cast<std::size_t>(nRow);
        const auto c = static_cast<std::size_t>(nColumn);
        if (r < m_filledRows.size() && m_filledRows[r].shown[c] == dShown)
            return m_filledRows[r].metres[c];
        return dShown / m_dLengthFactor;
    };
    for (int i = 0; i < n; ++i) {
        const auto x = m_table.Value(i, 0);
        const auto z = m_table.Value(i, 1);
        // A row still being filled in is no point yet: the points after it close up behind it,
        // so that nothing draws or picks it at a place the user never gave.
        if (!x || !z)
            continue;
        const std::size_t k = m_pointRows.size();
        xs[k] = metres(i, 0, *x);
        zs[k] = metres(i, 1, *z);
        m_pointRows.push_back(i);
    }
    return static_cast<int>(m_pointRows.size()) == n;
}

int CBoundaryPageCore::TableRowOfPoint(int nPoint) const {
    const auto k = static_cast<std::size_t>(nPoint);
    return k < m_pointRows.size() ? m_pointRows[k] : nPoint;
}

void CBoundaryPageCore::ReadRowsAndLevel(bool bEmptyTableStep) {
    if (!ReadRowsIntoLayer())
        return; // the working count keeps its value
    if (bEmptyTableStep && m_config.m_bKeepsOnePoint && m_nPoints == 0) {
        // The kept point comes back as point 0, while the working count stays 0, so that the
        // input-data menu still reports the soil as having no points.
        RestoreKeptPoint();
        m_nPoints = 1;
        m_nGridRows = 0;
        SetReferenceNode(0);
        PublishReference();
    }
    if (IsLevelGround())
        LevelGround();
    WorkingCount(m_nLayerIndex) = m_nGridRows;
}

void CBoundaryPageCore::RestoreKeptPoint() {
    WorkingX(m_nLayerIndex)[0] = m_dLastPointX;
    WorkingZ(m_nLayerIndex)[0] = m_dLastPointZ;
}

void CBoundaryPageCore::ExtendWorkingZ(int nFirstRow) {
    for (int row = nFirstRow; row < WorkingRows(); ++row) {
        const auto zs = WorkingZ(row);
        const int c = WorkingCount(row);
        // Only rows with a last point inside the row: a row with no point has nothing to
        // repeat, and nothing is read outside the row.
        if (c >= 1 && static_cast<std::size_t>(c) < zs.size())
            std::fill(zs.begin() + c, zs.end(), zs[static_cast<std::size_t>(c - 1)]);
    }
}

bool CBoundaryPageCore::IsLevelGround() const {
    const auto& types = m_config.m_flatSurfaceTypes;
    return std::find(types.begin(), types.end(), m_app.m_nGeometryType) != types.end();
}

void CBoundaryPageCore::LevelGround() {
    const auto zs = WorkingZ(0);
    std::fill(zs.begin(), zs.end(), zs[0]);
}

bool CBoundaryPageCore::LevelsOwnPoints() const {
    return m_nLayerIndex == 0 && IsLevelGround();
}

void CBoundaryPageCore::ShowLevelledZ() {
    if (!LevelsOwnPoints())
        return;
    const int nRows = m_table.RowCount();
    const std::optional<double> level = nRows > 0 ? m_table.Value(0, 1) : std::nullopt;
    for (int r = 0; r < nRows; ++r) {
        const bool bLevelled = r > 0;
        m_table.SetCellColor(r, 1, bLevelled ? kLevelledZColor : kZColumnColor);
        m_table.SetCellReadOnly(r, 1, bLevelled);
        // A row the user inserted, blank, holds the level too, so that its point is read.
        if (bLevelled && level)
            m_table.SetValue(r, 1, *level);
    }
}

// ---- Reference node -----------------------------------------------------------------------------

int CBoundaryPageCore::NodeCount() const {
    return m_config.m_bNextNodeBoundByPage ? m_nGridRows : GroundPointCount();
}

int CBoundaryPageCore::ClampedNode(int nNode) const {
    return std::clamp(nNode, 0, std::max(NodeCount() - 1, 0));
}

std::string CBoundaryPageCore::ReferenceNodeText() const {
    return "Move the reference point to:\n(present node is #" + IntText(m_nRefNode + 1) + ")";
}

int CBoundaryPageCore::NodePoint(int nNode) const {
    if (!m_config.m_bNextNodeBoundByPage)
        return std::clamp(nNode, 0, std::max(GroundPointCount() - 1, 0));
    if (m_pointRows.empty())
        return 0; // the kept point
    // The rows of the last read ascend: the node's row, or the nearest rows on either side.
    const auto after = std::lower_bound(m_pointRows.begin(), m_pointRows.end(), nNode);
    if (after == m_pointRows.end())
        return static_cast<int>(m_pointRows.size()) - 1;
    const int nAfter = static_cast<int>(after - m_pointRows.begin());
    if (*after == nNode || nAfter == 0)
        return nAfter;
    return nNode - *(after - 1) <= *after - nNode ? nAfter - 1 : nAfter;
}

void CBoundaryPageCore::StandOn(int nPoint) {
    m_nDrawnRefNode = nPoint;
    m_nDrawnRefRow = TableRowOfPoint(nPoint);
    m_dRefPointX = GroundX(nPoint) * m_dLengthFactor;
    m_dRefPointZ = GroundZ(nPoint) * m_dLengthFactor;
}

void CBoundaryPageCore::SetReferenceNode(int nNode) {
    m_nRefNode = nNode;
    m_sReferenceNodeText = ReferenceNodeText();
    StandOn(NodePoint(nNode));
}

void CBoundaryPageCore::TakeSheetReference() {
    const CBoundaryPageCore* pFirst = FirstPage();
    m_nRefNode = pFirst->m_nRefNode;
    m_nDrawnRefNode = pFirst->m_nDrawnRefNode;
    m_dRefPointX = pFirst->m_dRefPointX;
    m_dRefPointZ = pFirst->m_dRefPointZ;
}

// The application takes the reference at once; the editor's Cancel does not undo it.
void CBoundaryPageCore::PublishReference() {
    m_app.m_nRefNode = m_nRefNode;
    m_app.m_dRefX = m_dRefPointX / m_dLengthFactor;
    m_app.m_dRefZ = m_dRefPointZ / m_dLengthFactor;
}

void CBoundaryPageCore::OnNextNode() {
    StepReferenceNode(1);
}

void CBoundaryPageCore::OnPrevNode() {
    StepReferenceNode(-1);
}

void CBoundaryPageCore::StepReferenceNode(int nStep) {
    m_nEditMode = kModeNone;
    // The node's point as the table holds it now, not as the last paint found it.
    if (m_config.m_bNextNodeBoundByPage)
        ReadTableForDrawing();
    // Next never lowers the node and Prev never raises it: a node that a Delete left past the
    // last row stays there on Next, as the user chose it.
    const bool bStep = nStep > 0 ? m_nRefNode < NodeCount() - 1 : m_nRefNode > 0;
    SetReferenceNode(bStep ? m_nRefNode + nStep : m_nRefNode);
    m_view.ShowFields();
    PublishReference();
    m_view.Repaint();
}

// ---- Table events -------------------------------------------------------------------------------

void CBoundaryPageCore::OnGridRowAdded() {
    ++m_nGridRows;
    m_nEditMode = kModeNone;
    WorkingCount(m_nLayerIndex) = m_nGridRows;
    m_nDrawnRefRow = -1; // the node's row may hold another point now
}

void CBoundaryPageCore::OnGridRowDeleted() {
    m_nEditMode = kModeNone;
    m_nGridRows = std::max(m_nGridRows - 1, 0);
    if (m_config.m_bKeepsOnePoint && m_nGridRows == 0) {
        m_dLastPointX = WorkingX(m_nLayerIndex)[0];
        m_dLastPointZ = WorkingZ(m_nLayerIndex)[0];
        m_nGridRows = 1;
    }
    m_view.Repaint();
    WorkingCount(m_nLayerIndex) = m_nGridRows;
    // The node keeps its number, which may now be another point's row or past the last row.
    m_nDrawnRefRow = -1;
}

void CBoundaryPageCore::OnGridChanged() {
    if (!m_config.m_bFirstPage)
        m_nPoints = std::clamp(WorkingCount(m_nLayerIndex), 0, m_config.m_nCapacity);
    m_nEditMode = kModeNone;
    ShowLevelledZ(); // a row inserted or deleted by the keys
    m_view.Repaint();
}

void CBoundaryPageCore::OnGridKeyDown(int nKeyCode) {
    m_nEditMode = kModeNone;
    if (IsNavigationKey(nKeyCode))
        m_view.Repaint();
}

void CBoundaryPageCore::OnGridCellChanged() {
    ShowLevelledZ(); // the first Z cell may have set another level
    m_view.ReadFields();
    m_view.Repaint();
}

void CBoundaryPageCore::ReadGridIntoLayer() {
    ReadRowsAndLevel(true);
}

// ---- Focus and keys -----------------------------------------------------------------------------

void CBoundaryPageCore::OnActivate() {
    m_dZoom = m_app.m_dDrawScale; // another page may have zoomed since
    m_view.SetSheetCaption(m_config.m_sCaption);
    if (m_config.m_bFirstPage)
        ExtendWorkingZ(1); // the other layers, which their pages may have changed
    else
        FillPointTable(false);
    m_nEditMode = kModeNone;
    m_view.Repaint();
}

void CBoundaryPageCore::OnSetFocusField() {
    m_nEditMode = kModeNone;
    m_view.Repaint();
}

CEnterKey CBoundaryPageCore::OnEnterKey(int nFocusedId) const {
    if (nFocusedId == kIdOk)
        return {};
    for (const CEnterStep& step : m_config.m_enterWalk) {
        if (step.m_nFrom == nFocusedId)
            return {true, step.m_nTo};
    }
    return {true, 0};
}

// ---- Paint
// ----------------------------------------------------------------------------------------

void CBoundaryPageCore::OnPaint(int nWidth, int nHeight) {
    m_view.ReadFields();
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    if (m_pFirstPage)
        TakeSheetReference();
    ReadTableForDrawing();
    AfterPaintRead();
}

void CBoundaryPageCore::ReadTableForDrawing() {
    m_nPoints = m_nGridRows;
    m_nDrawnPoints = m_nPoints;
    if (!ReadRowsIntoLayer()) {
        // Until its rows hold numbers, the layer is drawn, and the others against it, with the
        // points it has.
        m_nDrawnPoints = static_cast<int>(m_pointRows.size());
        WorkingCount(m_nLayerIndex) = m_nDrawnPoints;
    }
    if (m_config.m_bKeepsOnePoint && m_nPoints == 0)
        RestoreKeptPoint();
    if (IsLevelGround())
        LevelGround();
    if (m_config.m_bNextNodeBoundByPage) {
        // While the node's row holds no point the drawing stands on the nearest one, and goes
        // back to the node once the row is right. The origin follows the node's row, not an edit
        // of its coordinates, and a paint neither moves the node nor tells the project.
        const int nPoint = NodePoint(m_nRefNode);
        m_nDrawnRefNode = nPoint;
        if (TableRowOfPoint(nPoint) != m_nDrawnRefRow)
            StandOn(nPoint);
    }
}

CSectionMapping CBoundaryPageCore::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nClientWidth;
    map.m_nHeight = m_nClientHeight;
    map.m_dZoom = m_dZoom;
    map.m_dOriginX = m_dRefPointX / m_dLengthFactor;
    map.m_dOriginZ = m_dRefPointZ / m_dLengthFactor;
    return map;
}

// ---- Mouse
// ------------------------------------------------------------------------------------------

void CBoundaryPageCore::OnPointAdd() {
    m_nEditMode = kModeAdd;
    m_view.Repaint();
}

void CBoundaryPageCore::OnPointDelete() {
    m_nEditMode = kModeDelete;
    m_view.Repaint();
}

void CBoundaryPageCore::OnPointMove() {
    m_nEditMode = kModeMove;
    m_view.Repaint();
}

int CBoundaryPageCore::PickPoint(const CSectionMapping& map, int x, int y) {
    const int n = std::clamp(m_nDrawnPoints, 0, m_config.m_nCapacity);
    const auto xs = WorkingX(m_nLayerIndex);
    const auto zs = WorkingZ(m_nLayerIndex);
    int nPicked = -1;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int px = CSectionMapping::Pixel(map.XOf(xs[k]));
        const int py = CSectionMapping::Pixel(map.YOf(zs[k]));
        if (IsNear(x, px) && IsNear(y, py))
            nPicked = i; // the last one under the pointer wins
    }
    return nPicked;
}

void CBoundaryPageCore::OnEditNodeByMouse(int x, int y) {
    if (!MouseReady())
        return;
    m_view.ReadFields();
    const CSectionMapping map = Mapping();
    const int nPicked = PickPoint(map, x, y);
    if (m_nEditMode == kModeDelete && nPicked >= 0) {
        m_table.RemoveRow(TableRowOfPoint(nPicked));
        ShowLevelledZ();
        m_view.Repaint();
        m_view.SetFocusTo(m_config.m_nFocusAfterMouseEdit);
        m_nEditMode = kModeNone;
    } else if (m_nEditMode == kModeAdd) {
        AddPoint(map.SectionX(x), map.SectionZ(y));
    } else if (m_nEditMode == kModeMove) {
        MovePoints(map, map.SectionX(x), map.SectionZ(y));
    }
}

void CBoundaryPageCore::AddPoint(double dX, double dZ) {
    const int nCapacity = m_config.m_nCapacity;
    if (m_table.RowCount() >= nCapacity || m_nGridRows >= nCapacity) {
        m_nEditMode = kModeNone;
        m_view.ShowMessage(NumberedMessage(CAppMessage::BoundaryFull, {nCapacity}));
        return;
    }
    if (IsLevelGround())
        dZ = GroundZ(0); // where the user clicks vertically does not matter on level ground
    // The merges and every elevation lookup take a boundary's points as ascending in X: the new
    // point goes before the first row lying to its right.
    const int nRows = m_table.RowCount();
    int nPosition = -2;
    for (int r = 0; r < nRows; ++r) {
        const auto x = m_table.Value(r, 0);
        if (x && *x / m_dLengthFactor > dX) {
            nPosition = r;
            break;
        }
    }
    m_table.InsertRow(nPosition, dX * m_dLengthFactor, dZ * m_dLengthFactor);
    EndMouseEdit();
}

void CBoundaryPageCore::MovePoints(const CSectionMapping& map, double dX, double dZ) {
    const double dTolerance = 2.0 / map.Scale(); // two pixels, in metres
    const int n = std::min(m_nPoints, m_table.RowCount());
    for (int i = 0; i < n; ++i) {
        const auto x = m_table.Value(i, 0);
        if (!x)
            continue; // a row being filled in has no X to match
        if (std::fabs(dX - *x / m_dLengthFactor) < dTolerance)
            m_table.SetValue(i, 1, dZ * m_dLengthFactor);
    }
    EndMouseEdit();
}

void CBoundaryPageCore::EndMouseEdit() {
    ShowLevelledZ(); // an added point, or a move of the first one
    m_view.SetFocusTo(m_config.m_nFocusAfterMouseEdit);
    m_nEditMode = kModeNone;
    m_view.Repaint();
}

bool CBoundaryPageCore::ShowMousePosition(int x, int y) {
    if (!MouseReady())
        return false;
    m_view.ReadFields();
    const CSectionMapping map = Mapping();
    const bool bInside = 5 < x && x < m_nClientWidth - 5 && 5 < y && y < m_nClientHeight - 5;
    if (bInside) {
        m_sCursorX = CursorReadout("X", map.SectionX(x) * m_dLengthFactor, m_nUnits);
        m_sCursorZ = CursorReadout("Z", map.SectionZ(y) * m_dLengthFactor, m_nUnits);
    } else {
        m_sCursorX = " ";
        m_sCursorZ = " ";
    }
    m_view.ShowFields();
    return bInside;
}

// ---- Scale
// ----------------------------------------------------------------------------------------

void CBoundaryPageCore::Zoom(double dFactor) {
    m_nEditMode = kModeNone;
    m_dZoom *= dFactor;
    m_app.m_dDrawScale = m_dZoom;
    m_view.Repaint();
}

void CBoundaryPageCore::OnZoomIn() {
    Zoom(kZoomInFactor);
}

void CBoundaryPageCore::OnZoomOut() {
    Zoom(kZoomOutFactor);
}

void CBoundaryPageCore::OnDefaultScale() {
    if (m_config.m_bFirstPage)
        m_nEditMode = kModeNone;
    m_dZoom = m_app.m_dSavedScale;
    m_app.m_dDrawScale = m_dZoom;
    m_view.Repaint();
}

void CBoundaryPageCore::OnSaveScale() {
    m_nEditMode = kModeNone;
    m_app.m_dSavedScale = m_dZoom;
}
