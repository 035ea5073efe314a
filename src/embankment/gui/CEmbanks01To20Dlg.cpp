/*
 * Runs one pass: Open makes the working copy, the sheet runs with the session, and the check runs
 * once the sheet and its pages are destroyed.
 */
#include "embankment/gui/CEmbanks01To20Dlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/RunBoundarySheet.h"
#include "embankment/core/EmbankSession.h"
#include "embankment/gui/CEmbanks01To20Sheet.h"

int CEmbanks01To20Dlg::DoModal() {
    CEmbankSession session(theApp);
    session.Open();
    {
        CEmbanks01To20Sheet sheet(QStringLiteral("Embankment -- Upper boundary of soil #1"));
        m_nMergedCount = RunBoundarySheet<CEmbankPageFields>(sheet, session, kMaxEmbankLayers);
    }
    m_nErrorCode = session.ResultCode();
    return IDOK;
}
