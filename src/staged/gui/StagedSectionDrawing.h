#pragma once
// The section drawing of the staged-construction dialog, on a CDC over a whole client area, in
// the view of a CSectionView (SectionMapping.h): the section as CSectionPainter draws it, with
// embankment layers 0 to nTopLoadLayer filled and the higher ones outlined (the layers the stage
// being defined has not loaded yet), and the red mark of the analysed vertical at dSectionPos (m:
// X in the X-Z view, Y in the Y-Z view) on the ground.
//
// Reads the project's section (merged grids, embankment, footings, water, colour slots); changes
// nothing. Lengths in m.

class CDC;
class CVeldoApp;
struct CSectionView;

void DrawStagedSection(CDC& dc, const CVeldoApp& app, const CSectionView& view, int nTopLoadLayer,
                       double dSectionPos);
