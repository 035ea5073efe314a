#pragma once
// The modal run of a soil boundary sheet that both editors share: on OK the session writes back
// the first page (with its reference node) and each following page that was shown, and the
// project is marked changed; on Cancel the session puts back what the pages changed. Returns the
// merge count of the session's Commit, 0 after Cancel.

#include "app/gui/kit/ProjectChanged.h"
#include "platform/CDialog.h"

#include <vector>

template <class TFields, class TSheet, class TSession>
int RunBoundarySheet(TSheet& sheet, TSession& session, int nPageObjects) {
    if (sheet.DoModal() != IDOK) {
        session.Cancel();
        return 0;
    }
    std::vector<const TFields*> others;
    for (int i = 1; i < nPageObjects; ++i)
        others.push_back(&sheet.Page(i).m_core);
    const int nMerged =
        session.Commit(sheet.Page(0).m_core, sheet.Page(0).m_core.m_nRefNode, others);
    MarkActiveDocumentChanged();
    return nMerged;
}
