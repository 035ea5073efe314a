#include "app/gui/kit/RunResultsRule.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

CRunResultsRule::CRunResultsRule(QWidget* pDialog, std::function<bool()> matches,
                                 std::function<void(bool bShown)> show)
    : QObject(pDialog), m_matches(std::move(matches)), m_show(std::move(show)) {}

void CRunResultsRule::Watch(QWidget* pEdit) {
    auto* pLine = qobject_cast<QLineEdit*>(pEdit);
    Q_ASSERT(pLine);
    connect(pLine, &QLineEdit::textChanged, this, [this] { CheckSoon(); });
}

void CRunResultsRule::Check(bool bForce) {
    const bool bMatches = m_matches();
    if (bMatches == m_bShown && !bForce)
        return;
    m_bShown = bMatches;
    m_show(bMatches);
}

void CRunResultsRule::CheckSoon() {
    // An exchange writes its fields one by one: judged between two of them, a line whose From
    // is new and whose To is not yet would seem moved.
    if (m_bCheckPending)
        return;
    m_bCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bCheckPending = false;
        Check();
    });
}
