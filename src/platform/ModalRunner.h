#pragma once
// One road for every modal thing the program shows: dialogs, message boxes, file, colour and
// print dialogs all end in CModalRunner::Run.
//
// In the program Run is QDialog::exec(). In test mode (TestMode.h) nobody can answer a modal,
// so Run is scripted instead: tests queue a script per modal name (the
// dialog's resource label such as "IDD_POLICING", or "MessageBox" and the like); Run shows the
// dialog, waits until it is the active window, hands it to the next script queued for its name
// and returns the code the dialog was ended with. A script sets fields and presses buttons;
// handlers that open further modals are served by the next scripts in the queue. A modal that
// finds no script is reported at once and never waits, so a headless run cannot hang.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

// What a test can read of a modal after it was shown.
struct CShownModal {
    std::string sName;              // resource label or kind of the modal
    std::string sCaption;           // window title when it was shown
    std::vector<std::string> texts; // texts of its shown labels, in the order they were made
};

// Answers one modal. It must end the dialog (press a button, a key, or call done()).
using CModalScript = std::function<void(QDialog& dialog)>;

class CModalRunner {
public:
    // Runs the dialog modally and returns the code it was ended with; -1 when it could not run
    // (no script in a scripted run, or a script that left the dialog open).
    static int Run(QDialog& dialog, const std::string& sName);

    // Called before any modal is shown, so that nothing the program keeps on top of its windows
    // (the splash) hides the modal or takes the click meant for it.
    static void SetOpeningHandler(std::function<void()> handler);

    // True in test mode: modals are answered by scripts.
    static bool IsScripted();

    // Queues a script for the next modal of that name.
    static void Expect(const std::string& sName, CModalScript script);
    // Names of the queued scripts that no modal used yet.
    static std::vector<std::string> UnusedScripts();
    // Every modal shown since the last Reset, in order.
    static const std::vector<CShownModal>& Shown();
    // Drops the queued scripts and the record of shown modals.
    static void Reset();

    // Called when a scripted run meets a modal it cannot answer. The default writes the
    // message to standard error and aborts, which fails the running test on the spot; a test
    // fixture may report through its test framework instead.
    using CFailureHandler = std::function<void(const std::string& sMessage)>;
    static void SetFailureHandler(CFailureHandler handler);
};
