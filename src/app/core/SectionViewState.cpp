/*
 * Keeps the node lines of the two section views in display units. The constructor converts them
 * from metres once, and every read converts back to metres. Rotate swaps the shown and kept lines
 * and flips m_bRotated, so XzMetres and YzMetres choose the member from that flag. PlanLine places
 * a line of the shown view along X or along Y in plan.
 */
#include "app/core/SectionViewState.h"

#include <utility>

// Display reads m_dLengthFactor, which is declared before the lines and section coordinates, so it
// is set before they are converted.
CSectionViewState::CSectionViewState(double dLengthFactor, const CViewLine& xzMetres,
                                     const CViewLine& yzMetres, double dSectionXMetres,
                                     double dSectionYMetres)
    : m_dLengthFactor(dLengthFactor), m_line{Display(xzMetres.dFrom), Display(xzMetres.dTo),
                                             xzMetres.nNodes},
      m_kept{Display(yzMetres.dFrom), Display(yzMetres.dTo), yzMetres.nNodes},
      m_dSectionX(Display(dSectionXMetres)), m_dSectionY(Display(dSectionYMetres)) {}

void CSectionViewState::Rotate() {
    // Swapping rather than copying means two turns give both lines back exactly as they were.
    std::swap(m_line, m_kept);
    m_bRotated = !m_bRotated;
}

CViewLine CSectionViewState::XzMetres() const {
    return InMetres(m_bRotated ? m_kept : m_line);
}

CViewLine CSectionViewState::YzMetres() const {
    return InMetres(m_bRotated ? m_line : m_kept);
}

CViewLine CSectionViewState::InMetres(const CViewLine& line) const {
    return {Metres(line.dFrom), Metres(line.dTo), line.nNodes};
}

CPlanLine CSectionViewState::PlanLine(double dFrom, double dTo, int nNodes) const {
    CPlanLine plan;
    // In the Y-Z view the line runs along Y at the section's X, and nNodesX keeps its default of
    // 1.
    if (m_bRotated) {
        plan.dXFrom = plan.dXTo = Metres(m_dSectionX);
        plan.dYFrom = Metres(dFrom);
        plan.dYTo = Metres(dTo);
        plan.nNodesY = nNodes;
    } else {
        plan.dXFrom = Metres(dFrom);
        plan.dXTo = Metres(dTo);
        plan.dYFrom = plan.dYTo = Metres(m_dSectionY);
        plan.nNodesX = nNodes;
    }
    return plan;
}
