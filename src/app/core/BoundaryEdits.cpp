/*
 * Copies the app's boundary-editing members when constructed; Cancel copies them back, then takes
 * the reference point again.
 */
#include "app/core/BoundaryEdits.h"

#include "app/core/ReferencePoint.h"

CBoundaryEdits::CBoundaryEdits(const CVeldoApp& app) {
    Copy(app, *this);
}

void CBoundaryEdits::Cancel(CVeldoApp& app) const {
    Copy(*this, app);
    TakeCommittedReferencePoint(app);
}
