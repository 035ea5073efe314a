/*
 * Turns a flat item table into a dialog's menu bar, starting a new popup whenever the popup title
 * changes. It returns the created actions by id, so the dialog can enable or check them later.
 */
#include "app/gui/DialogMenu.h"

#include <QMenu>
#include <QMenuBar>

std::map<int, QAction*> BuildDialogMenu(QWidget* pDialog, const std::vector<CDialogMenuItem>& items,
                                        const std::function<void()>& onPopup) {
    auto* pMenuBar = new QMenuBar(pDialog);
    std::map<int, QAction*> actions;
    QMenu* pMenu = nullptr;
    QString sPopup;
    for (const CDialogMenuItem& item : items) {
        // Items must be grouped by popup: a title that recurs after a different one starts a
        // second popup with the same name.
        if (!pMenu || sPopup != item.sPopup) {
            sPopup = item.sPopup;
            pMenu = pMenuBar->addMenu(sPopup);
            QObject::connect(pMenu, &QMenu::aboutToShow, pDialog, onPopup);
        }
        if (!item.sText) {
            pMenu->addSeparator();
            continue;
        }
        QAction* pAction = pMenu->addAction(item.sText);
        pAction->setObjectName(QString::number(item.nId));
        // If two items share an id, the map keeps only the later action.
        actions[item.nId] = pAction;
        if (item.handler) {
            QObject::connect(pAction, &QAction::triggered, pDialog, item.handler);
        } else {
            pAction->setEnabled(false);
        }
    }
    return actions;
}
