#pragma once
// The place of the help window beside the dialogs, worked out from rectangles alone, in the
// screen's pixels: the help window (HelpWindow.h) gathers the frames of the open dialogs and
// the controls to keep clear, and moves to the place this gives.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

// Where the help window goes on the screen area: the rectangle of its inside, worked out for
// the window with the frame around it. The first of the dialogs' frames is the active
// dialog's; the others are dialogs still open under it. A window shown (its inside, else null)
// whose frame covers none of them stays where it is. Otherwise it goes beside the active
// dialog, or beside all of them, right, left, below or above: it covers as little as it can of
// the active dialog's controls to keep clear (its buttons and tab bars) first, then of the
// active dialog, then of the others; among places alike it is the largest, of the wanted size
// or shrunk to the room beside a dialog, not below the minimum. A side where the window must
// lie over a control to keep clear is also tried with the window moved along the dialog's edge
// into a band between the controls; where no place of the window's size keeps clear of them,
// it is cut to the largest such band, down to the minimum.
QRect HelpWindowPlace(const std::vector<QRect>& dialogs, const std::vector<QRect>& keepClear,
                      const QRect& screen, const QRect& current, const QSize& wanted,
                      const QSize& minimum, const QMargins& frame);
