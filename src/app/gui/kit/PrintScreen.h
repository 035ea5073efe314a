#pragma once
// The two capture commands of the drawing dialogs.
//
// Print screen writes the dialog's picture to "TemporaryFile" + letter + ".bmp" in the data
// folder and opens it in the desktop's image viewer; each dialog has its own letter, so no two
// dialogs overwrite each other's file:
//   A stress, B settlement, C staged construction (whole client area),
//   D settlement and degree of consolidation against time, E time rate, F staged results,
//   G shear-strength results (the plot part of the client area).
// Capture to a bitmap file (stress, settlement and staged construction) asks for the file.
//
// Both take the client size the dialog's paint handler stored (m_nClientWidth,
// m_nClientHeight). A capture or write that fails is reported, and nothing is opened then.

#include "app/core/BmpFile.h"
#include "platform/DCTypes.h"

class QImage;
class QWidget;

// The image as a 24-bit DIB, bottom row first.
CDib DibFromImage(const QImage& image);

// The captured rectangle of a letter, in client pixels; each fraction of the client size is
// truncated toward zero.
CRect PrintScreenRect(char cLetter, int nClientWidth, int nClientHeight);

void PrintScreen(QWidget& dialog, char cLetter, int nClientWidth, int nClientHeight);
void CaptureToBitmapFile(QWidget& dialog, int nClientWidth, int nClientHeight);
