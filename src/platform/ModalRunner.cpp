#include "platform/ModalRunner.h"

#include "platform/TestMode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

namespace {

struct CScriptState {
    std::map<std::string, std::deque<CModalScript>> scripts;
    std::vector<CShownModal> shown;
    std::vector<QDialog*> running; // nested modals, innermost last
    CModalRunner::CFailureHandler failureHandler;
    std::function<void()> openingHandler;
};

CScriptState& State() {
    static CScriptState state;
    return state;
}

void ReportFailure(const std::string& sMessage) {
    if (State().failureHandler) {
        State().failureHandler(sMessage);
        return;
    }
    std::fprintf(stderr, "Modal runner: %s\n", sMessage.c_str());
    std::abort();
}

// Focus-dependent handlers only behave once the window is really active.
void ShowActive(QDialog& dialog) {
    // Modal as exec() makes it: the other windows take no input while it shows.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (!dialog.isActiveWindow() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

CShownModal Describe(const QDialog& dialog, const std::string& sName) {
    CShownModal shown{sName, dialog.windowTitle().toStdString(), {}};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisibleTo(&dialog)) {
            shown.texts.push_back(label->text().toStdString());
        }
    }
    return shown;
}

int RunScripted(QDialog& dialog, const std::string& sName) {
    CScriptState& state = State();
    // The dialog's initialisation has run: its texts are those the user would read.
    state.shown.push_back(Describe(dialog, sName));
    auto found = state.scripts.find(sName);
    if (found == state.scripts.end() || found->second.empty()) {
        ReportFailure("the modal \"" + sName + "\" was opened with no script to answer it");
        return -1;
    }
    CModalScript script = std::move(found->second.front());
    found->second.pop_front();

    bool bEnded = false;
    int nCode = -1;
    const QMetaObject::Connection ended =
        QObject::connect(&dialog, &QDialog::finished, [&](int nResult) {
            bEnded = true;
            nCode = nResult;
        });
    state.running.push_back(&dialog);
    ShowActive(dialog);
    script(dialog);
    state.running.pop_back();
    QObject::disconnect(ended);
    if (!bEnded) {
        dialog.hide();
        ReportFailure("the script for \"" + sName + "\" left the modal open");
        return -1;
    }
    if (!state.running.empty()) {
        ShowActive(*state.running.back()); // the outer modal gets the focus back
    }
    return nCode;
}

} // namespace

int CModalRunner::Run(QDialog& dialog, const std::string& sName) {
    if (State().openingHandler) {
        State().openingHandler();
    }
    if (IsScripted()) {
        return RunScripted(dialog, sName);
    }
    const QPointer<QWidget> pOwner = QApplication::activeWindow();
    const int nResult = dialog.exec();
    // The window that opened the modal takes the focus back at once, as a dialog box's owner
    // does. Left to the desktop, it may stay inactive (always so without a window manager)
    // until a click activates it, and that click reaches a window with no focus widget: a
    // button that acts only when it has the focus ignores it. The desktop's answer to the
    // request comes later; the program takes the owner as active now, so that the code after
    // the modal finds the focus where the user left it (an Enter walk that warned moves on).
    if (pOwner && pOwner != &dialog && pOwner->isVisible()) {
        pOwner->activateWindow();
        QApplication::setActiveWindow(pOwner);
    }
    return nResult;
}

void CModalRunner::SetOpeningHandler(std::function<void()> handler) {
    State().openingHandler = std::move(handler);
}

bool CModalRunner::IsScripted() {
    return InTestMode();
}

void CModalRunner::Expect(const std::string& sName, CModalScript script) {
    State().scripts[sName].push_back(std::move(script));
}

std::vector<std::string> CModalRunner::UnusedScripts() {
    std::vector<std::string> names;
    for (const auto& [sName, queue] : State().scripts) {
        names.insert(names.end(), queue.size(), sName);
    }
    return names;
}

const std::vector<CShownModal>& CModalRunner::Shown() {
    return State().shown;
}

void CModalRunner::Reset() {
    State().scripts.clear();
    State().shown.clear();
}

void CModalRunner::SetFailureHandler(CFailureHandler handler) {
    State().failureHandler = std::move(handler);
}
