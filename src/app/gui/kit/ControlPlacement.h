#pragma once
// Where the controls of a dialog laid out in dialog units lie: one row per control, in the order
// they are made (a later control lies above an earlier one, so frames come first). A dialog unit
// of the program's Arial 8 is a quarter of the average character width and an eighth of its
// height: 6 x 13 pixels per 4 x 8 units.

#include <QRect>

enum class CControlKind {
    Frame,        // a sunken panel, solid grey so that its controls stay readable over a drawing
    Box,          // a plain outline, transparent
    Line,         // a sunken horizontal line
    Text,         // a static text, left, several lines where it is higher than one
    TextTop,      // as Text, its lines from the top
    Centred,      // a static text, centred
    RightAligned, // a static text, right-aligned
    Edit,
    Button,
    PushCheck, // a push button that stays down while on
    Check,     // a check box
};

struct CControlPlace {
    int nId;
    CControlKind eKind;
    const char* pszText; // UTF-8
    int l, t, w, h;      // dialog units
};

// Pixels of a rectangle in dialog units.
constexpr QRect FromDialogUnits(int l, int t, int w, int h) {
    return {l * 3 / 2, t * 13 / 8, w * 3 / 2, h * 13 / 8};
}
constexpr QRect FromDialogUnits(const QRect& units) {
    return FromDialogUnits(units.left(), units.top(), units.width(), units.height());
}
