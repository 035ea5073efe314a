#pragma once
// What the result tables share: read-only number columns with their display formats, and a
// heading band above a table in place of the table's own headings.

#include <initializer_list>

class CDatatbl5;
class QFrame;
class QGridLayout;

// One read-only number column per format ("0.000", "0.0"), replacing the table's columns.
void SetNumberColumns(CDatatbl5& grid, std::initializer_list<const char*> formats);
// nColumns read-only number columns of one format, replacing the table's columns.
void SetNumberColumns(CDatatbl5& grid, int nColumns, const char* sFormat);

// Lays a table out under a framed heading band, which names its columns: the table hides its
// own headings and keeps its row numbers down its side, nNumberWidth pixels wide, with a
// vertical scroll bar always shown. *ppBandGrid receives the band's grid, whose column 0 lies
// over the row numbers, columns 1 to n over the table's n columns (they stretch alike), and
// column n + 1 over the scroll bar.
QFrame* HeadingBand(CDatatbl5& grid, int nNumberWidth, QGridLayout** ppBandGrid);
