#pragma once
// The menu bar of a dialog that is not a CSectionRunDlg (the staged-construction dialog): popups
// built in order from a table of items, each item a command with its id as objectName. An item
// without a handler stays disabled (its dialog is not part of the program yet). Before a popup
// opens the dialog's update routine sets the items' states, as the frame's command-update walk
// does.

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

struct CDialogMenuItem {
    const char* sPopup;
    const char* sText; // nullptr: a separator
    int nId;
    std::function<void()> handler;
};

// Creates the menu bar in pDialog; returns the items by id.
std::map<int, QAction*> BuildDialogMenu(QWidget* pDialog, const std::vector<CDialogMenuItem>& items,
                                        const std::function<void()>& onPopup);
