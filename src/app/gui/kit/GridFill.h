#pragma once
// The steps with which every settlement table starts a fill: painting held back, the rows
// cleared, the columns sharing the table's width and "N/A" as the not-applicable text. The
// caller adds its rows and turns painting back on with SetRedraw(true).

#include "platform/Datatbl5.h"

CDatatblRows BeginGridFill(CDatatbl5& grid);
