#pragma once
// What a soil boundary editor changes in the project while it is open, taken when it opens and
// put back when it is cancelled: the working rows of the foundation soils and embankment layers,
// the embankment's ends with their ground elevations and ground-node marks, and its merged grid.
// The merges, the checks of the input-data menu and every drawing read these, so an edit thrown
// away must not outlive its editor. The reference node the user walked to is kept; its point is
// taken again from the committed ground, which may no longer hold the point it stood on.

#include "app/core/VeldoApp.h"

class CBoundaryEdits {
public:
    explicit CBoundaryEdits(const CVeldoApp& app);
    void Cancel(CVeldoApp& app) const;

private:
    // Copies the members one way or the other: both classes name them alike.
    template <class TFrom, class TTo> static void Copy(const TFrom& from, TTo& to) {
        to.m_nFoundPtsWork = from.m_nFoundPtsWork;
        to.m_dFoundXWork = from.m_dFoundXWork;
        to.m_dFoundZWork = from.m_dFoundZWork;
        to.m_nEmbPtsWork = from.m_nEmbPtsWork;
        to.m_dEmbXWork = from.m_dEmbXWork;
        to.m_dEmbZWork = from.m_dEmbZWork;
        to.m_dEmbX1 = from.m_dEmbX1;
        to.m_dEmbX2 = from.m_dEmbX2;
        to.m_dEmbZ1 = from.m_dEmbZ1;
        to.m_dEmbZ2 = from.m_dEmbZ2;
        to.m_nEmbGroundNodeIndex = from.m_nEmbGroundNodeIndex;
        to.m_nEmbMergedX = from.m_nEmbMergedX;
        to.m_dEmbMergedX = from.m_dEmbMergedX;
        to.m_dEmbZAtMergedX = from.m_dEmbZAtMergedX;
    }

    decltype(CVeldoApp::m_nFoundPtsWork) m_nFoundPtsWork{};
    decltype(CVeldoApp::m_dFoundXWork) m_dFoundXWork{};
    decltype(CVeldoApp::m_dFoundZWork) m_dFoundZWork{};
    decltype(CVeldoApp::m_nEmbPtsWork) m_nEmbPtsWork{};
    decltype(CVeldoApp::m_dEmbXWork) m_dEmbXWork{};
    decltype(CVeldoApp::m_dEmbZWork) m_dEmbZWork{};
    decltype(CVeldoApp::m_dEmbX1) m_dEmbX1{};
    decltype(CVeldoApp::m_dEmbX2) m_dEmbX2{};
    decltype(CVeldoApp::m_dEmbZ1) m_dEmbZ1{};
    decltype(CVeldoApp::m_dEmbZ2) m_dEmbZ2{};
    decltype(CVeldoApp::m_nEmbGroundNodeIndex) m_nEmbGroundNodeIndex{};
    decltype(CVeldoApp::m_nEmbMergedX) m_nEmbMergedX{};
    decltype(CVeldoApp::m_dEmbMergedX) m_dEmbMergedX{};
    decltype(CVeldoApp::m_dEmbZAtMergedX) m_dEmbZAtMergedX{};
};
