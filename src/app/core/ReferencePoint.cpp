/*
 * Copies the committed ground point chosen as reference into m_dRefX and m_dRefZ. Clamping the
 * point count to kFoundSlots - 1 keeps slot m_nRefNode + 1 inside the row.
 */
#include "app/core/ReferencePoint.h"

#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cstddef>

void TakeCommittedReferencePoint(CVeldoApp& app) {
    const int nGround = std::clamp(app.m_nFoundPtsSaved[0], 0, kFoundSlots - 1);
    app.m_nRefNode = std::clamp(app.m_nRefNode, 0, std::max(nGround - 1, 0));
    const auto slot = static_cast<std::size_t>(app.m_nRefNode + 1);
    app.m_dRefX = app.m_dFoundXSaved[0][slot];
    app.m_dRefZ = app.m_dFoundZSaved[0][slot];
}
