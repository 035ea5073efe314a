#pragma once
// The small picture buttons of the drawing dialogs and the picture of the foundation property
// grid, drawn here: the program carries no bitmap files of its own.

#include <QImage>

class QAbstractButton;

enum class CButtonFace {
    ZoomIn,   // ZOOM_IN: a magnifier with a plus
    ZoomOut,  // ZOOM_OUT: a magnifier with a minus
    Truncate, // TRUNCATE: cuts a value to three decimals
    Question, // QUESTION: opens a note
};

// Gives the button its picture (and a tool tip saying what it does).
void SetButtonFace(QAbstractButton* pButton, CButtonFace eFace);

// The "Consolidation Data" button face of the foundation property grid: yellow, 80 x 14 pixels.
QImage ConsolidationDataPicture();
