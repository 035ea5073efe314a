#pragma once
// The two tables of the last stress run along one line of nodes, on screen and in their exports:
// the stress increments (export letter F) and the vertical stresses with overburden and pore
// water pressure (export letter G).
//
// Values are display values: the nodes' coordinates as the opener gave them, stresses from
// m_dStressGrid (kPa) times the stress factor of the project's units (lb/ft² per kPa in English
// units). A node above the ground surface holds zeros, as the run left it. The writers read the
// project at the moment of the export and change nothing.

#include "app/core/TemporaryExport.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "results/core/StressResultNodes.h"

#include <array>
#include <string>
#include <vector>

// One node of the stress-increment table: Z, X, Y, then dσz, dσx, dσy, τxy, τyz, τzx and the
// largest shear stress in the X-Z and in the Y-Z plane.
std::array<double, 11> StressIncreaseRow(const CStressResultNodes& nodes, int nLine, int nNode,
                                         const CVeldoApp& app);

// Whether the project has pore water: a phreatic surface or prescribed water pressures.
bool ProjectHasWater(const CVeldoApp& app);

// Columns of the overburden table.
enum COverburdenColumn {
    kOverburdenZ,
    kOverburdenX,
    kOverburdenY,
    kOverburdenTotal,        // total overburden stress σo,z
    kOverburdenWater,        // pore water pressure u, 0 without water
    kOverburdenEffective,    // σ'o = σo,z - u
    kOverburdenIncrease,     // dσz
    kOverburdenSuperimposed, // σ'o + dσz
    kOverburdenColumns
};
// One node of the overburden table; the difference and the sum are formed from the values
// already in display units.
std::array<double, kOverburdenColumns> OverburdenRow(const CStressResultNodes& nodes, int nLine,
                                                     int nNode, const CVeldoApp& app);

// The lines of the text or spreadsheet export of line nLine (0-based), without line ends: export
// F of the stress increments and export G of the vertical stresses.
std::vector<std::string> StressIncreaseExport(const CStressResultNodes& nodes, int nLine,
                                              const CVeldoApp& app, CExportKind eKind);
std::vector<std::string> OverburdenExport(const CStressResultNodes& nodes, int nLine,
                                          const CVeldoApp& app, CExportKind eKind);
