#pragma once

class CVeldoApp;

// The reference point after a soil editor's OK: committed point m_nRefNode (0-based) of the
// ground surface, the upper boundary of soil 1 (slot m_nRefNode + 1 of row 0 of m_dFoundXSaved
// and m_dFoundZSaved), into m_dRefX and m_dRefZ. A node beyond the ground's m_nFoundPtsSaved[0]
// points would read the filler slots after them, or past the row: it is brought back to the last
// point (to point 0 when the ground has none), in m_nRefNode too.
void TakeCommittedReferencePoint(CVeldoApp& app);
