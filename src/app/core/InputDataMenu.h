#pragma once
// What the input-data menu does to the section between its dialogs: after an editor of the
// foundation or of the embankment (or footings) closed, on every Enter, and when the input is
// confirmed. Each step returns the numbered messages the menu then shows, in order; none of them
// asks anything, so a step never depends on the user's answer.
//
// The analysis type is the project's m_nGeometryType; the counts are the menu's (InputChecks.h),
// already in range. Lengths in messages are in display units (dLengthFactor times m).

#include "app/core/InputChecks.h"

#include <vector>

class CVeldoApp;

// What an editor reports when it closes.
struct CEditorResult {
    int m_nErrorCode = 0; // 0, or the editor's code (FoundationEditorMessage and
                          // EmbankmentEditorMessage tell them)
    // The distinct abscissae the editor's merge found, also those beyond the 100 that the merged
    // list keeps; 0 when the editor merged nothing (cancelled, or an editor without a merge).
    int m_nMergedCount = 0;
    // Closed by Cancel rather than OK. An editor that reports nothing counts as confirmed.
    bool m_bCancelled = false;
};

// Marks the merged ground nodes under each of the first nEmbankLayers embankment layers.
void MarkGroundNodesUnderLayers(CVeldoApp& app, int nEmbankLayers);

// After a foundation editor closed (a sheet of soils, the chooser of the sheets or the simple
// editor): the first of the menu's soils without committed points replaces the editor's code
// (Error No.1003); for 2D and approximate 3D the ground nodes under the menu's embankment layers
// are marked and, while no code is set, the embankment geometry is checked; then the code's
// message, whatever the analysis type; then, for 2D and approximate 3D, more than 100 merged
// abscissae (what the editor found, else the length of the merged list) give Error No.1005 and
// the merged list is cut to 100 entries.
std::vector<CCheckMessage> FinishFoundationEditing(CVeldoApp& app, const CEditorResult& result,
                                                   const CInputCounts& counts,
                                                   double dLengthFactor);

// After the embankment or footings editor closed: for 2D and approximate 3D, while the editor
// set no code, the embankment geometry check; the code's message (Error No.1011); then for 2D and
// approximate 3D the merged-abscissa count of the embankment as above.
std::vector<CCheckMessage> FinishEmbankmentEditing(CVeldoApp& app, const CEditorResult& result,
                                                   const CInputCounts& counts,
                                                   double dLengthFactor);

// The two simple editors of a 2D project with simple geometry.
enum class CSimpleEditor { Foundation, Embankment };

// After a simple editor closed. Cancelled, it stored nothing, and a simple section whose ground
// reaches the lowest crest has been warned of by the editor (Warning No.1110) and is refused by
// the menu's OK: neither is rebuilt nor checked, and nothing is said. Otherwise the complex
// section is regenerated from the simple one (GenerateComplexGeometry) and then finished as
// after the other editors of that part, with no code (FinishFoundationEditing,
// FinishEmbankmentEditing). A refused regeneration is the one message: the complex section is
// still the one last built, and a check of it would report on layers the user no longer has.
std::vector<CCheckMessage> FinishSimpleEditing(CVeldoApp& app, CSimpleEditor eEditor,
                                               const CEditorResult& result,
                                               const CInputCounts& counts, double dLengthFactor);

// The checks that run on every Enter once the simple embankment and the counts passed: the
// complex geometry of a 2D project with simple geometry (bComplexGeometry 0) is regenerated,
// the embankment geometry is checked and the foundation boundaries are merged, a merge of more
// than 100 abscissae being refused for 2D and approximate 3D (Error No.1005, the list cut to
// 100). m_bFault: the input may not be confirmed.
struct CEnterChecks {
    std::vector<CCheckMessage> m_messages;
    bool m_bFault = false;
};
CEnterChecks CheckSectionOnEnter(CVeldoApp& app, const CInputCounts& counts, int bComplexGeometry,
                                 double dLengthFactor);

// The input confirmed (the counts already in the project): the footprint of every embankment
// layer, the ground nodes under the menu's embankment layers and, for footings, the largest
// load and the two drawing orders.
void ConfirmInputData(CVeldoApp& app, const CInputCounts& counts, double dLengthFactor);
