#pragma once
// The exports of the settlement result dialogs: export letter D, the immediate (elastic)
// settlement of one node per foundation layer, and export letter J, the secondary compression
// (creep) of every foundation layer at one vertical.
//
// Values are written in the project's display units: lengths in m or ft, Young's moduli in kPa
// or lb/ft². The writers read the project at the moment of the export and change nothing.

#include "app/core/VeldoApp.h"
#include "results/core/TemporaryExport.h"
#include "settlement/core/SecondaryCompression.h"

#include <string>
#include <vector>

// The immediate settlement at the ground surface of node nNode (0-based) of the last run: the
// sum of its layers' settlements, in m.
double ElasticNodeTotal(const CVeldoApp& app, int nNode);

// The lines of export D for node nNode (0-based), without line ends.
std::vector<std::string> ElasticExport(const CVeldoApp& app, int nNode, CExportKind eKind);

// The lines of export J of a creep table from ComputeSecondaryCompression, without line ends.
// A layer that does not consolidate shows "N/A" in every value field, the lowest layer (which
// has no bottom) in H and Ss, and every layer in e0 when e0 is not given.
std::vector<std::string> CreepExport(const CVeldoApp& app, const CCreepTable& table,
                                     CExportKind eKind);
