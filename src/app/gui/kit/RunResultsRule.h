#pragma once
// CRunResultsRule: the results of a run belong to the input they were computed from. A dialog
// that shows results keeps that input with them and answers one question: do its fields, as
// they stand now (a number half typed included), still show it? The rule shows the results or
// hides them on that answer alone, whichever key, click or command changed the fields, so that
// a field tabbed through or put back as it was keeps them and any other change drops them at
// once. Whatever uses the results (a run on them, a result window, a picture of them) asks the
// same question again before it does.

#include <QObject>
#include <functional>
#include <utility>

class QWidget;

class CRunResultsRule : public QObject {
public:
    // matches: whether the fields show the input of the results kept (false while there are
    // none); show: shows the results (true) or hides them (false).
    CRunResultsRule(QWidget* pDialog, std::function<bool()> matches,
                    std::function<void(bool bShown)> show);

    // An edit whose text is input of the runs. A change of its text, typed or written by the
    // program, is judged once the handler or the exchange that made it has finished, when every
    // field it writes holds its new text. Commands that change the input without a field judge
    // it themselves, with Check.
    void Watch(QWidget* pEdit);
    // Judges now: shows or hides the results where the answer changed. bForce shows or hides
    // them even where it did not, as after a run whose own results replace the last run's.
    void Check(bool bForce = false);
    // Whether the results are shown.
    bool Shown() const { return m_bShown; }

private:
    std::function<bool()> m_matches;
    std::function<void(bool)> m_show;
    bool m_bShown = false;
    bool m_bCheckPending = false;

    void CheckSoon();
};
