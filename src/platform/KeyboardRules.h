#pragma once
// Keys as a desktop's dialog manager treats them, in every window of the program, where the
// toolkit's own behaviour differs:
// - A key held with Alt that no shortcut takes (no button or label underlines its letter) types
//   nothing into a box or a cell; AltGr, which some systems report as Ctrl+Alt, still types.
//   In a window that stands over the main window and leaves it usable (the main menu of a
//   project), it opens the main window's menu whose title underlines that letter, as it would
//   in the main window itself.
// - The letter of a greyed button does nothing at all: it types nothing, reaches no other control
//   and opens no menu of the main window, whose letters are only those no button of the window
//   underlines, enabled or not.
// - Tab and Shift+Tab into a group of radio buttons stop on the one that is ticked, not on the
//   first of the group they meet, and so does the focus a window gives as it opens or comes
//   back to the front, so that Space there changes nothing the user did not choose.
// - A menu bar that holds the keyboard shows its chosen title highlighted, with or without its
//   menu open.

// Puts the rules in place for the application; once is enough, later calls do nothing.
void InstallKeyboardRules();
