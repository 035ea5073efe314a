#pragma once
// What the stress and settlement dialogs draw over their section picture besides the section
// itself: the marker of the analysed section, the embankment surcharge diagram and the note that
// goes with its uniform representation. Pixel sizes do not follow the zoom. Each function
// selects back the pen, brush and font it found; the text colour is left as it set it.

class CDC;
class CFont;
class CVeldoApp;
struct CSceneFrame;
struct CSurchargeDiagram;

// The dashed triple line of the analysed section, 300 pixels high about the origin level, with
// two 20-pixel ticks: at "@ Y =" (dSectionY, m) pointing right in the Y-Z view; at "@ X ="
// (dSectionX, m) pointing left in the X-Z view, where only the approximate 3D embankment
// (geometry type 2) has a section to mark.
void DrawSectionMarker(CDC& dc, const CVeldoApp& app, const CSceneFrame& frame, bool bRotated,
                       double dSectionX, double dSectionY);

// The surcharge diagram in red, nothing unless one of its two representations is chosen: the
// maximum ("Proportionate") or the equivalent uniform value with its display factor and the
// screen unit of nUnits, 115 pixels above the origin, and an arrow on the origin level at the
// origin and at the middle of each loaded step, the largest 100 pixels long.
void DrawSurchargeDiagram(CDC& dc, const CSceneFrame& frame, const CSurchargeDiagram& diagram,
                          bool bProportionate, bool bUniform, double dStressFactor, int nUnits,
                          int bCaretUnitLabels);

// The note that the uniform representation is for information only, in a white box at a fifth
// of the width and half the height of an nWidth x nHeight client (framed with the thin black pen
// when bFramed): black text with a red edge in noteFont.
void DrawUniformSurchargeNote(CDC& dc, int nWidth, int nHeight, const CFont& noteFont,
                              bool bFramed);
