#pragma once
// Results belong to the input they were computed from. A run that stores its results keeps, with
// them, a fingerprint of the input its kind reads (KeepResults); whatever shows, exports, prints
// or saves them into a history first asks whether that input still stands (ResultState). The
// answer comes from comparing the input itself, not from who changed it: any editor, the
// computations manager from either door, Modify Info, a simple editor, the geometry choice or
// Open. A change put back as it was makes the results current again.
//
// The fingerprint is taken over the project file's own list of items (ProjectItems.h), in the
// parts a kind reads:
// - the section: geometry, footings, foundation and embankment layers with their boundaries,
//   groundwater and the accuracy of the stress integration; every kind reads it;
// - the consolidation data with the sub-layers and the slice thickness of the consolidation walk:
//   the one-dimensional, time-rate, creep and staged runs;
// - the immediate-settlement data (E, Hi): the immediate run;
// - the creep data (Cα/Cc, t2/t1): the creep;
// - the drainage and strength data (user-defined initial excess pore pressures, drains, shear
//   strength): the time-rate and staged runs.
// What no run reads never enters it: titles and descriptions, colours, the units values are shown
// in, scales, print ticks, the histories, notices, reserved items, results. Nor do a run's own
// settings, which its results keep themselves: the nodes of the stress and settlement runs, the
// days and target degree of the time rate, the stages of the staged construction.
//
// Results that go on from those of the one-dimensional run (the time rate from its settlements at
// the node, the creep computed with that time rate) are current only while that run's results
// are, and are those of a run at the same nodes.

#include "app/core/ResultRecord.h"

#include <cstdint>

class CVeldoApp;

// The fingerprint of the input a kind of run reads, as the project holds it now.
std::uint64_t InputFingerprint(const CVeldoApp& app, CResultKind eKind);

// A run of the kind has stored its results, computed from the input as it stands (a time rate or
// a creep from the one-dimensional run whose results are kept now).
void KeepResults(CVeldoApp& app, CResultKind eKind);
// A run wrote over the kind's results without finishing them: none are kept.
void DropResults(CVeldoApp& app, CResultKind eKind);

enum class CResultState {
    NotRun,  // no results of the kind are kept
    Stale,   // they were computed from input changed since
    Current, // they belong to the input as it stands
};
CResultState ResultState(const CVeldoApp& app, CResultKind eKind);
inline bool ResultsCurrent(const CVeldoApp& app, CResultKind eKind) {
    return ResultState(app, eKind) == CResultState::Current;
}
