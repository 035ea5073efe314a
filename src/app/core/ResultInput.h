#pragma once
// Results belong to the input they were computed from. A run that stores its results keeps, with
// them, a fingerprint of the input its kind reads (KeepResults); whatever shows, exports, prints
// or saves them into a history first asks whether that input still stands (ResultState). The
// answer comes from comparing the input itself, not from who changed it or how: an input editor,
// the computations manager from either door, Modify Info, the geometry choice or Open. A change
// put back as it was makes the results current again.
//
// The fingerprint of a kind takes exactly the members of the project input that its run reads,
// numbers and checks alike (ResultInput.cpp lists them member by member):
// - the stress, one-dimensional, immediate, time-rate and staged runs read the section through
//   the stress engine: the foundation grid and soils, the footings of a footing project or the
//   embankment of an embankment's, the water table or the water pressures, whichever the project
//   gives, and the integration settings of the accuracy sliders;
// - the consolidating runs (one-dimensional, time rate, staged) the compressibility and
//   preconsolidation data, sub-layers included, and the slice thickness;
// - the time rate and the staged run what marches the pore pressure in time as well: Cv as each
//   takes it, the drainage faces, the difference scheme, the drains and the strength ratios; the
//   time rate the user's initial pressures when it starts from them;
// - the immediate run E and Hi; the creep the layer tops, Cc, e0, Cα/Cc and t2/t1.
// Input reaches some runs only through arrays an editor derives later (the phreatic surface
// through the water table merged onto the foundation's abscissae): the fingerprint takes both,
// so the change counts from the moment the editor stores it. What no run reads never enters:
// titles and descriptions, colours, units, scales, print ticks, histories, notices, the choices
// that only enable a button, the simple cross-section the geometry is generated from, the
// editors' working copies, results. Nor do the nodes, the time rate's days and target or the
// stages, which the results keep themselves. The settings a run reads that the project stores
// beside the input (CRunSettings) are kept with the results and compared with the project's.
//
// Results that go on from those of the one-dimensional run (the time rate from its settlements at
// the node, the creep at the time rate's vertical) are current only while that run's results
// are, and are those of a run at the same nodes.

#include "app/core/ResultRecord.h"

#include <cstdint>
#include <optional>

class CVeldoApp;

// The fingerprint of the input a kind of run made with the settings reads, as the project holds
// it now.
std::uint64_t InputFingerprint(const CVeldoApp& app, CResultKind eKind,
                               const CRunSettings& settings);
// The kinds of run (bits 1 << CResultKind) that read the project input member at pMember, in the
// project as it stands and for runs made with the settings: 0 for a member that no run reads,
// nullopt for an address that is no member of the project file's items.
std::optional<unsigned> KindsReading(const CVeldoApp& app, const void* pMember,
                                     const CRunSettings& settings);
// The settings of a kind's run as the project stores them.
CRunSettings StoredRunSettings(const CVeldoApp& app, CResultKind eKind);

// A run of the kind made with the settings has stored its results, computed from the input as it
// stands (a time rate or a creep from the one-dimensional run whose results are kept now).
void KeepResults(CVeldoApp& app, CResultKind eKind, const CRunSettings& settings);
// The same for a run made with the settings the project stores.
void KeepResults(CVeldoApp& app, CResultKind eKind);
// A run wrote over the kind's results without finishing them: none are kept.
void DropResults(CVeldoApp& app, CResultKind eKind);

enum class CResultState {
    NotRun,  // no results of the kind are kept
    Stale,   // they were computed from input or settings changed since
    Current, // they belong to the input and the settings as they stand
};
// The state of the kind's results beside the input and the settings the project holds.
CResultState ResultState(const CVeldoApp& app, CResultKind eKind);
// The state beside the project's input and the given settings: for a dialog that shows the
// results of its own run with settings it has not stored yet.
CResultState ResultState(const CVeldoApp& app, CResultKind eKind, const CRunSettings& settings);
inline bool ResultsCurrent(const CVeldoApp& app, CResultKind eKind) {
    return ResultState(app, eKind) == CResultState::Current;
}
