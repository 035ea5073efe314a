/*
 * Runs one editing cycle and returns IDOK whatever the outcome. The session opens first. The sheet
 * lives in an inner scope, so it and its pages are destroyed before the session's error code is
 * read.
 */
#include "foundation/gui/CFoundSoilsDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/RunBoundarySheet.h"
#include "foundation/gui/CFoundSoilSheet.h"

int CFoundSoilsDlg::DoModal() {
    CFoundationSession session(theApp, m_eSheet);
    session.Open();
    {
        CFoundSoilSheet sheet(m_eSheet, QStringLiteral("Foundation -- Upper boundary of layers"));
        m_nMergedCount =
            RunBoundarySheet<CFoundSoilPageFields>(sheet, session, sheet.PageObjectCount());
    }
    m_nErrorCode = session.ErrorCode();
    return IDOK;
}
