#pragma once
// The tables of the settlement result dialogs and their exports: letter B, the ultimate
// consolidation settlement at each node of the settlement section; letter E, the ultimate
// consolidation settlement of each foundation layer at one node; letter D, the immediate
// (elastic) settlement of one node per foundation layer; and letter J, the secondary compression
// (creep) of every foundation layer at one vertical.
//
// Values are written in the project's display units: lengths in m or ft, stresses and Young's
// moduli in kPa or lb/ft². The rows are the same numbers on screen and in both files. The
// writers read the project at the moment of the export and change nothing.

#include "app/core/TemporaryExport.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/SecondaryCompression.h"

#include <array>
#include <string>
#include <vector>

// One node of the ultimate settlement table, in display lengths: X, Y, the ground elevation
// before settlement, the settlement Sc and the final elevation (the difference of the two
// display values). nNode is 0-based.
std::array<double, 5> Settlement1DRow(const CVeldoApp& app, int nNode);

// The lines of export B for the first nNodes nodes (none below 1), without line ends.
std::vector<std::string> Settlement1DExport(const CVeldoApp& app, int nNodes, CExportKind eKind);

// The caption of the layer table of node nNode (0-based): "... at Node # 3" for index 2.
std::string LayerSettlementsTitle(int nNode);
// The total under the layer table: the node's settlement in display lengths with its unit,
// "0.1234 [m]".
std::string LayerSettlementsTotal(const CVeldoApp& app, int nNode);

// One layer j of node nNode (both 0-based): the top and the bottom of the layer and its
// settlement in display lengths, then σ'o, σ'p and dσz near the top and near the bottom in
// display stresses. The bottom of the deepest layer is the stored -1,000,000 m times the factor.
std::array<double, 9> LayerSettlementRow(const CVeldoApp& app, int nNode, int j);

// The lines of export E of node nNode for layers 0 to nLayers - 1. A layer that does not
// consolidate writes "N/A" for its stresses; the text file writes "deep" for the bottom of the
// deepest layer.
std::vector<std::string> LayerSettlementsExport(const CVeldoApp& app, int nNode, int nLayers,
                                                CExportKind eKind);

// The immediate settlement at the ground surface of node nNode (0-based) of the last run, in
// display lengths (dLengthFactor per metre): the sum of its layers' settlements, each converted
// first, as the layer table shows them.
double ElasticNodeTotal(const CVeldoApp& app, int nNode, double dLengthFactor);

// The lines of export D for node nNode (0-based), without line ends.
std::vector<std::string> ElasticExport(const CVeldoApp& app, int nNode, CExportKind eKind);

// The lines of export J of a creep table from SecondaryCompressionAt in the project's display
// lengths, without line ends. The text file's total is the table's in metres converted back,
// the spreadsheet's the table's.
// A layer that does not consolidate shows "N/A" in every value field, the lowest layer (which
// has no bottom) in H and Ss, and every layer in e0 when e0 is not given.
std::vector<std::string> CreepExport(const CVeldoApp& app, const CCreepTable& table,
                                     CExportKind eKind);
