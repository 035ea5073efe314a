#include "platform/KeyboardRules.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

bool TypesText(const QObject* pObject) {
    return qobject_cast<const QLineEdit*>(pObject) ||
           qobject_cast<const QPlainTextEdit*>(pObject) ||
           qobject_cast<const QTextEdit*>(pObject) ||
           qobject_cast<const QAbstractSpinBox*>(pObject) ||
           qobject_cast<const QComboBox*>(pObject);
}

// A letter held with Alt that reached a window as a key, so that no shortcut took it.
bool IsAltLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           !key.text().isEmpty() && key.text().at(0).isPrint();
}

// The letter a caption underlines ("&Setting" gives s; "&&" is an ampersand shown), in lower
// case; none when it underlines none.
QChar UnderlinedLetter(const QString& sCaption) {
    for (auto n = sCaption.indexOf('&'); n >= 0 && n + 1 < sCaption.size();
         n = sCaption.indexOf('&', n + 2)) {
        if (sCaption.at(n + 1) != '&')
            return sCaption.at(n + 1).toLower();
    }
    return {};
}

// Whether a button the window shows underlines the letter, enabled or not. A greyed button keeps
// its letter: the key does nothing then, as on a desktop, rather than going on to a menu or a box.
bool ShowsButtonWithLetter(const QWidget& window, QChar letter) {
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [&window, letter](const QAbstractButton* p) {
        return p->window() == &window && p->isVisibleTo(&window) &&
               UnderlinedLetter(p->text()) == letter;
    });
}

// Gives the window a main-window menu was opened from the keyboard back once the menus are left
// without a choice, or with a choice that opens no dialog, so that the keys go on where they
// were pressed. A choice that opens a dialog leaves the return to that dialog.
class CMenuReturn : public QObject {
public:
    CMenuReturn(QMenuBar& bar, QWidget& origin) : QObject(&bar), m_pOrigin(&origin) {
        for (const QAction* pTitle : bar.actions()) {
            if (const QMenu* pMenu = pTitle->menu())
                connect(pMenu, &QMenu::aboutToHide, this, &CMenuReturn::MenuHidden);
        }
    }

private:
    void MenuHidden() {
        // Checked once the key or click that hid the menu has been served: another menu of the
        // bar may have opened in its place, or the choice may have opened a dialog.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget())
                return;
            if (m_pOrigin && !QApplication::activeModalWidget())
                m_pOrigin->activateWindow();
            deleteLater();
        });
    }

    QPointer<QWidget> m_pOrigin;
};

// For a letter pressed with Alt in a window that stands over the main window and leaves it usable,
// opens the main window's menu whose title underlines it; false when there is none.
bool OpenMainWindowMenu(const QWidget& widget, QChar letter) {
    QWidget* pWindow = widget.window();
    if (qobject_cast<const QMainWindow*>(pWindow) || QApplication::activeModalWidget() ||
        !pWindow->parentWidget())
        return false;
    auto* pMain = qobject_cast<QMainWindow*>(pWindow->parentWidget()->window());
    auto* pBar = pMain ? qobject_cast<QMenuBar*>(pMain->menuWidget()) : nullptr;
    if (!pBar)
        return false;
    for (QAction* pAction : pBar->actions()) {
        if (UnderlinedLetter(pAction->text()) == letter && pAction->isVisible() &&
            pAction->isEnabled()) {
            pMain->activateWindow();
            pBar->setActiveAction(pAction);
            new CMenuReturn(*pBar, *pWindow);
            return true;
        }
    }
    return false;
}

// The ticked radio button of the group that pRadio belongs to, other than pRadio; nullptr when
// none is ticked or it cannot take the focus.
QAbstractButton* TickedInGroup(const QRadioButton& radio) {
    QAbstractButton* pTicked = nullptr;
    if (const QButtonGroup* pGroup = radio.group()) {
        if (pGroup->exclusive())
            pTicked = pGroup->checkedButton();
    } else if (radio.autoExclusive() && radio.parentWidget()) {
        for (QRadioButton* pSibling :
             radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (pSibling->isChecked() && pSibling->autoExclusive() && !pSibling->group())
                pTicked = pSibling;
        }
    }
    if (pTicked == &radio || !pTicked || !pTicked->isVisible() || !pTicked->isEnabled() ||
        !(pTicked->focusPolicy() & Qt::TabFocus))
        return nullptr;
    return pTicked;
}

// Draws the title of a menu bar that holds the keyboard (its menu closed with Escape, the next
// key moving along the bar) highlighted as when its menu is open: the base style highlights it
// only while the menu shows, so the keys would seem to go nowhere.
class CMenuBarFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget) const override {
        const auto* pItem = qstyleoption_cast<const QStyleOptionMenuItem*>(pOption);
        if (eElement == CE_MenuBarItem && pItem && pWidget && pWidget->hasFocus() &&
            (pItem->state & State_Selected) && !(pItem->state & State_Sunken)) {
            QStyleOptionMenuItem item = *pItem;
            item.state |= State_Sunken;
            QProxyStyle::drawControl(eElement, &item, pPainter, pWidget);
            return;
        }
        QProxyStyle::drawControl(eElement, pOption, pPainter, pWidget);
    }
};

class CKeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::KeyPress && pWatched->isWidgetType() &&
            IsAltLetter(*static_cast<QKeyEvent*>(pEvent))) {
            const auto& widget = *static_cast<QWidget*>(pWatched);
            const QChar letter = static_cast<QKeyEvent*>(pEvent)->text().at(0).toLower();
            if (ShowsButtonWithLetter(*widget.window(), letter) ||
                OpenMainWindowMenu(widget, letter) || TypesText(pWatched))
                return true;
        }
        if (pEvent->type() == QEvent::FocusIn) {
            const Qt::FocusReason eReason = static_cast<QFocusEvent*>(pEvent)->reason();
            auto* pRadio = qobject_cast<QRadioButton*>(pWatched);
            if (pRadio && !pRadio->isChecked() &&
                (eReason == Qt::TabFocusReason || eReason == Qt::BacktabFocusReason ||
                 eReason == Qt::ActiveWindowFocusReason)) {
                if (QAbstractButton* pTicked = TickedInGroup(*pRadio)) {
                    pTicked->setFocus(eReason);
                    return true;
                }
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

void InstallKeyboardRules() {
    static CKeyboardRules* s_pRules = nullptr;
    if (!s_pRules) {
        s_pRules = new CKeyboardRules(qApp);
        qApp->installEventFilter(s_pRules);
        QApplication::setStyle(
            new CMenuBarFocusStyle(QStyleFactory::create(QApplication::style()->name())));
    }
}
