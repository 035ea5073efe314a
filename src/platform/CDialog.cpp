#include "platform/CDialog.h"

#include "platform/Datatbl5.h"
#include "platform/KeyboardRules.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {
std::function<bool()> s_dialogIdLabelsHidden;

// Watches one control for the focus coming in (FocusIn) or going out (FocusOut) as the user
// moves it within its shown dialog: a box or another window taking it or giving it back is no
// such move.
class CFocusFilter : public QObject {
public:
    CFocusFilter(QDialog* pDialog, QEvent::Type eType, std::function<void()> handler)
        : QObject(pDialog), m_pDialog(pDialog), m_eType(eType), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == m_eType) {
            const Qt::FocusReason eReason = static_cast<QFocusEvent*>(pEvent)->reason();
            if (eReason != Qt::ActiveWindowFocusReason && eReason != Qt::PopupFocusReason &&
                m_pDialog->isVisible()) {
                m_handler();
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QDialog* m_pDialog;
    QEvent::Type m_eType;
    std::function<void()> m_handler;
};

// The gate through which a button of a dialog acts: the field the user leaves for the button is
// read first, and a field that refuses stops the button. Holds the kill-focus handlers waiting
// to run, each queued so that it sees the focus where it went and may move it back. A click on a
// button that took the focus runs the waiting ones first, since leaving the field comes before
// the click. A button's Alt key presses it as a click does: the button takes the focus first (a
// data table's cell being typed into stores its text as it loses it, a field that checks itself
// as it is left does so at once). Either way the button is dropped when a handler refused its
// field or the focus did not reach the button: one fault, one message.
class CButtonGate : public QObject {
public:
    // The dialog's gate, made on first use.
    static CButtonGate& Of(QDialog& dialog) {
        auto* pGate = static_cast<CButtonGate*>(
            dialog.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return pGate ? *pGate : *new CButtonGate(&dialog);
    }

    void Post(std::function<void()> handler) {
        const unsigned nTicket = ++m_nTickets;
        m_pending.push_back({nTicket, std::move(handler)});
        QMetaObject::invokeMethod(
            this, [this, nTicket] { Run(nTicket); }, Qt::QueuedConnection);
    }

protected:
    // On the buttons of the dialog: the release that would click, and the Alt key.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Shortcut) {
            auto* pButton = static_cast<QAbstractButton*>(pWatched);
            if (TakesFocus(*pButton))
                pButton->setFocus(Qt::ShortcutFocusReason);
            return Refused(*pButton);
        }
        if (pEvent->type() == QEvent::MouseButtonRelease) {
            auto* pButton = static_cast<QAbstractButton*>(pWatched);
            if (pButton->isDown() && Refused(*pButton)) {
                pButton->setDown(false);
                return true;
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    struct CPending {
        unsigned nTicket;
        std::function<void()> handler;
    };
    static constexpr const char* kName = "buttonGate";

    explicit CButtonGate(QDialog* pDialog) : QObject(pDialog), m_pDialog(pDialog) {
        setObjectName(kName);
    }

    static bool TakesFocus(const QAbstractButton& button) {
        return (button.focusPolicy() & Qt::ClickFocus) != 0;
    }

    void Run(unsigned nTicket) {
        const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                     [nTicket](const CPending& p) { return p.nTicket == nTicket; });
        if (it == m_pending.end()) {
            return; // already run before a click
        }
        const std::function<void()> handler = std::move(it->handler);
        m_pending.erase(it);
        if (m_pDialog->isVisible()) {
            handler();
        }
    }
    // Runs the waiting handlers; true when the button must not act: one of them moved the focus
    // (it refused its field and put the focus back there) or closed the dialog, or a field's
    // own check put the focus back before the button had it.
    bool Refused(const QAbstractButton& button) {
        const QWidget* pFocus = GetFocus();
        while (!m_pending.empty()) {
            Run(m_pending.front().nTicket);
        }
        if (!m_pDialog->isVisible() || GetFocus() != pFocus)
            return true;
        return TakesFocus(button) && button.window()->focusWidget() != &button;
    }

    QDialog* m_pDialog;
    std::vector<CPending> m_pending;
    unsigned m_nTickets = 0;
};

// As a window first shows, its focus is drawn (a button's focus frame, a table's current cell),
// as after a key, so that the user sees where typing goes; and the box it gives the focus to has
// its whole text selected, as one reached by Tab, so that typing replaces the value it holds. A
// click into the box places the caret where the user pointed. Watches the application only until
// the window's first focus.
class CFirstFocusWatch : public QObject {
public:
    explicit CFirstFocusWatch(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow) {
        Q_ASSERT(pWindow->isWindow());
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        auto* pWidget = pWatched->isWidgetType() ? static_cast<QWidget*>(pWatched) : nullptr;
        // The window is sent a focus event of its own as it shows, before any control has it.
        if (pEvent->type() == QEvent::FocusIn && pWidget && pWidget->hasFocus() &&
            pWidget->window() == m_pWindow) {
            const Qt::FocusReason eReason = static_cast<QFocusEvent*>(pEvent)->reason();
            if (eReason != Qt::MouseFocusReason && eReason != Qt::PopupFocusReason) {
                m_pWindow->setAttribute(Qt::WA_KeyboardFocusChange);
                SelectWholeText(pWidget);
            }
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget* m_pWindow;
};

void WatchFocus(CDialog& dialog, int nId, QEvent::Type eType, std::function<void()> handler) {
    QWidget* pControl = dialog.GetDlgItem(nId);
    Q_ASSERT(pControl);
    pControl->installEventFilter(new CFocusFilter(&dialog, eType, std::move(handler)));
}
} // namespace

void SetDialogIdLabelRule(std::function<bool()> isHidden) {
    s_dialogIdLabelsHidden = std::move(isHidden);
}

bool DialogIdLabelsHidden() {
    return s_dialogIdLabelsHidden && s_dialogIdLabelsHidden();
}

QWidget* GetDlgItem(const QWidget& dialog, int nId) {
    // A control belongs to its nearest dialog: the pages of a property sheet keep their own ids.
    for (QWidget* pControl : dialog.findChildren<QWidget*>(QString::number(nId))) {
        const QWidget* pOwner = pControl->parentWidget();
        while (pOwner != &dialog && !qobject_cast<const QDialog*>(pOwner)) {
            pOwner = pOwner->parentWidget();
        }
        if (pOwner == &dialog) {
            return pControl;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(const QWidget* pControl) {
    return pControl ? pControl->objectName().toInt() : 0;
}

QWidget* GetFocus() {
    return QApplication::focusWidget();
}

int GetFocusedDlgCtrlID(const QWidget& dialog) {
    for (const QWidget* pWindow = GetFocus(); pWindow && pWindow != &dialog;
         pWindow = pWindow->parentWidget()) {
        const int nId = GetDlgCtrlID(pWindow);
        if (nId != 0 && GetDlgItem(dialog, nId) == pWindow) {
            return nId;
        }
    }
    return 0;
}

void DrawFirstFocus(QWidget& window) {
    new CFirstFocusWatch(&window);
}

CDialog::CDialog(std::string sTemplateName, std::string sHelpTopic, QWidget* pParent)
    : QDialog(pParent), m_sTemplateName(std::move(sTemplateName)),
      m_sHelpTopic(std::move(sHelpTopic)) {
    InstallKeyboardRules();
}

int CDialog::DoModal() {
    OnInitDialog();
    return CModalRunner::Run(*this, m_sTemplateName);
}

void CDialog::EndDialog(int nResult) {
    done(nResult);
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(*this, bSaveAndValidate);
    DoDataExchange(dx);
    m_pRefusedControl = dx.RefusedControl();
    return !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    if (QWidget* pLabel = GetDlgItem(kDialogIdLabel)) {
        pLabel->setVisible(m_eIdLabel == CIdLabel::ByRule && !DialogIdLabelsHidden());
    }
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::PressOK() {
    // A cell still being typed into counts as typed: its editor closes as Enter closes it.
    CloseCellEditors(*this);
    if (TablesHoldNumbers())
        OnOK();
}

bool CDialog::TablesHoldNumbers() {
    CDatatbl5* pGrid = FirstTableLackingNumber();
    if (pGrid) {
        const auto [nRow, nColumn] = *pGrid->FirstTypeableCellWithoutNumber();
        pGrid->RefuseCell(nRow, nColumn);
    }
    return !pGrid;
}

bool CDialog::TablesHoldNumbersQuietly() const {
    return !FirstTableLackingNumber();
}

CDatatbl5* CDialog::FirstTableLackingNumber() const {
    for (CDatatbl5* pGrid : findChildren<CDatatbl5*>()) {
        if (OwnsTable(*pGrid) && pGrid->FirstTypeableCellWithoutNumber())
            return pGrid;
    }
    return nullptr;
}

// A table of a dialog nested in this one (a page of a sheet) is that dialog's; a hidden one holds
// nothing the user is shown.
bool CDialog::OwnsTable(const CDatatbl5& grid) const {
    const QWidget* pOwner = grid.parentWidget();
    while (pOwner != this && !qobject_cast<const QDialog*>(pOwner))
        pOwner = pOwner->parentWidget();
    return pOwner == this && grid.isVisibleTo(this);
}

void CDialog::GotoDlgCtrl(QWidget* pControl) {
    pControl->setFocus(Qt::TabFocusReason);
    SelectWholeText(pControl);
}

void CDialog::OnHelp() {
    if (!m_sHelpTopic.empty()) {
        ShowHelpTopic(m_sHelpTopic);
    }
}

QWidget* CDialog::AddDialogIdLabel(CIdLabel eShown) {
    m_eIdLabel = eShown;
    return AddControl<QLabel>(kDialogIdLabel, QString::fromStdString(m_sTemplateName));
}

void CDialog::EnableContextHelp() {
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

void CDialog::SetDialogColors(COLORREF background, COLORREF staticText) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(background));
    colors.setColor(QPalette::WindowText, ToQColor(staticText));
    // A disabled edit, radio or check box is filled with the dialog's colour and shows its value
    // in dark grey, as a dialog box draws it, so that the white of an enabled one says that it
    // can be used; a disabled static or caption is greyed alike, whatever colour the enabled
    // ones have.
    const QColor disabledText = ToQColor(RGB(128, 128, 128));
    colors.setColor(QPalette::Disabled, QPalette::Base, ToQColor(background));
    colors.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    colors.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    setPalette(colors);
    setAutoFillBackground(true);
}

void CDialog::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
    case Qt::Key_F1:
        OnHelp();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As in a dialog box: a focused push button is the default for the moment.
        if (auto* pButton = qobject_cast<QPushButton*>(GetFocus());
            pButton && pButton->window() == this) {
            pButton->click();
        } else {
            PressOK();
        }
        return;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

void CDialog::showEvent(QShowEvent* pEvent) {
    // A window manager cuts a title longer than its bar in the middle ("Number of Node... ss
    // Computations"), so a dialog is at least as wide as its title with the bar's buttons.
    if (isWindow()) {
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        constexpr int kTitleBarButtons = 120; // icon, help, minimise, maximise and close
        const int nWidth =
            QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
        if (width() < nWidth) {
            if (minimumWidth() == maximumWidth())
                setFixedWidth(nWidth);
            else
                resize(nWidth, height());
        }
    }
    if (!m_bShown) {
        m_bShown = true;
        if (isWindow())
            DrawFirstFocus(*this);
    }
    QDialog::showEvent(pEvent);
}

void CDialog::reject() {
    OnCancel();
}

void CDialog::BindKillFocus(int nId, std::function<void()> handler) {
    CButtonGate& gate = CButtonGate::Of(*this);
    WatchFocus(*this, nId, QEvent::FocusOut,
               [&gate, handler = std::move(handler)] { gate.Post(handler); });
}

void CDialog::OnSetFocus(int nId, std::function<void()> handler) {
    WatchFocus(*this, nId, QEvent::FocusIn, std::move(handler));
}

void CDialog::WireStandardButton(QAbstractButton* pButton, int nId) {
    if (auto* pPush = qobject_cast<QPushButton*>(pButton)) {
        pPush->setAutoDefault(false);
        pPush->setDefault(false);
    }
    // Cancel goes on whatever the fields hold: the handlers waiting find the dialog closed.
    if (nId != IDCANCEL) {
        pButton->installEventFilter(&CButtonGate::Of(*this));
    }
    if (nId == IDOK) {
        connect(pButton, &QAbstractButton::clicked, this, [this] { PressOK(); });
    } else if (nId == IDCANCEL) {
        connect(pButton, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    }
}
