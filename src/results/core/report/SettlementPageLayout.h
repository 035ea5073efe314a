#pragma once
// Where the report's consolidation and settlement pages put their columns and lines. Pages are
// laid out in twips with y negative downwards; a line number n stands for y = -210 n.

class CVeldoApp;

// The columns of the consolidation input page. Most sit on the grid x = 1000 + u (o + c): u is
// 200 twips and o 0 when preconsolidation is an OCR, u 180 and o 5 when it is Pc - Po at the
// layer boundaries (its two values take the five extra steps); the staged Cv column, present
// while Cv varies, shifts every later column by s = 4 steps. A column that the page does not
// print is -1.
struct CConsolidationColumns {
    int nStep = 200; // u
    int nOffset = 0; // o
    int nShift = 0;  // s
    int nNumber = 0; // layer or sub-layer number
    int nYesNo = 0;  // Yes/No, or OC/NC
    int nPrecon = 0; // OCR, or the Pc - Po heading
    int nCc = 0;
    int nCr = 0;
    int nE0 = 0;
    int nCv = 0;        // the only Cv, or the first while Cv varies
    int nCvStaged = -1; // Cv of staged construction
    int nDrainage = 0;  // drainage, or % of thickness in the single layer model
    int nPvd = -1;      // drains through the layer, and its ch
    int nCh = -1;
    int nShearS = -1;
    int nShearM = -1;
    int nCreep = -1;
    int nCreepHeadingRow = 1; // "CREEP" on heading row 1, or 2 below the strength heading
    int nUpper = -1;          // sub-layer boundary elevations (single inhomogeneous layer)
    int nLower = -1;

    int X(int c) const { return 1000 + nStep * (nOffset + c); }
    // Where the first column right of x starts, or nEnd where none does: the room of a value
    // printed from x.
    int NextColumnAfter(int x, int nEnd) const;
};

// The columns for the project's layer model, preconsolidation, Cv and the ticks "PVD
// Information", "Undrained Shear Strength Information" and "Secondary Compression (Creep)
// Information". The drain, strength and creep columns take the next free positions of the
// series c = 30 + s, 35 + s, ... in that order. With all three ticked five steps would run past
// the right rule, so the columns then sit as close as their texts allow, the creep column last
// with its heading moved down a row, clear of the strength heading. The single inhomogeneous layer
// model prints neither drain nor creep columns: strength takes the first two positions, the
// sub-layers' boundary elevations c = 40 + s and 45 + s while the one-dimensional run whose walk
// gave them is current.
CConsolidationColumns ConsolidationPageColumns(const CVeldoApp& app);

// The line the consolidation table starts from: 5, or 6 in the single inhomogeneous layer model
// (below the line naming that layer). Headings take lines d + 2 to d + 5, rows start on d + 7.
int ConsolidationFirstLine(const CVeldoApp& app);

// The inhomogeneous layer (0-based) whose sub-layers the page prints, or -1 when the model has
// none or the number names no foundation layer.
int ReportInhomogeneousLayer(const CVeldoApp& app);

// ---- Ultimate settlement and creep ------------------------------------------------------------

// The lowest line a text may take above the footer: its 190-twip cell then ends at -14470.
inline constexpr int kLastTextLine = 68;

// The line of the ultimate page's title: 5, or 3 when the page carries the creep table of more
// than 47 layers.
int UltimateFirstLine(const CVeldoApp& app, bool bCreepTable);

// Where the creep table's title goes on an ultimate page with nNodes nodes from line d: three
// lines below the note that follows the nodes.
int CreepTitleLineBelowNodes(int d, int nNodes);

// The last line of a creep table whose title is on line w.
int CreepTableLastLine(const CVeldoApp& app, int w);

// Whether the creep table fits below the nNodes nodes of the last ultimate page.
bool CreepTableFitsBelowNodes(const CVeldoApp& app, int nNodes);

// The line of the creep table's title on a page of its own.
inline constexpr int kCreepPageTitleLine = 5;
