#pragma once
// The columns of the result tables that more than one place writes (the dialog, the text and
// spreadsheet exports, the report page), each described once (ResultColumns.h). A change of a
// column's heading, unit or decimals is made here and reaches every writer of its table.

#include "results/core/ResultColumns.h"

// Export B and the report's ultimate settlement page: the node number, X, Y, the original
// elevation Z, the settlement Sc and the final elevation Z, in display lengths.
const CResultTable& UltimateSettlementColumns();

// Export E and the layer table of a node: the layer number, the top and the bottom of the layer
// and its settlement Sc(j) in display lengths, then σ'o, σ'p and dσz near the top and near the
// bottom of the layer in display stresses.
const CResultTable& LayerSettlementColumns();

// Exports F and G and their dialogs: the stress increments along a line of nodes (Z, X, Y, dσz,
// dσx, dσy, τxy, τyz, τzx and the largest shear stress in the X-Z and Y-Z planes), and the
// vertical stresses (Z, X, Y, σo,z, u, σ'o, dσz and σ'o + dσz), lengths and stresses in display
// units.
const CResultTable& StressIncreaseColumns();
const CResultTable& OverburdenColumns();

// Export D and its dialog: the layer number, Young's modulus E in display stresses, Poisson's
// ratio and the layer's immediate settlement in display lengths.
const CResultTable& ElasticColumns();

// Export J and its dialog, and the values of the report's creep table: the layer number, whether
// it consolidates, C-alpha over Cc, Cc, C-alpha, e0, the thickness H, t2/t1 and the settlement
// Ss, lengths in display units. The dialog and the report word the ratios to 1 + e0 themselves
// when e0 is not given.
const CResultTable& CreepColumns();

// A run history, in its dialog and on its report page: the case number, the section's X and Y,
// the ultimate settlement Sc, the time, the settlement reached by then, the least average degree
// of consolidation of the consolidating layers and the user's remark.
const CResultTable& RunHistoryColumns();

// Export K and its dialog: the settlement of every consolidating layer at the tabulated times t0
// to t10 in display lengths (the rows are not numbered).
const CResultTable& TotalSettlementColumns();

// Export A and its dialog: the layer number, whether the layer consolidates and whether drains
// pass through it, Uv, Uh and Uave. in %, the ultimate settlement and the settlement reached, in
// display lengths.
const CResultTable& PvdResultColumns();
