#pragma once
// Doubles in the table of input editors for the length of one test: each double records that it
// was opened, with its argument, runs what the test asks of it and reports the given result.
// The editors in place before are put back at the end.

#include "app/gui/kit/InputEditors.h"

#include <functional>
#include <utility>
#include <vector>

class CInputEditorDoubles {
public:
    CInputEditorDoubles() = default;
    CInputEditorDoubles(const CInputEditorDoubles&) = delete;
    CInputEditorDoubles& operator=(const CInputEditorDoubles&) = delete;
    ~CInputEditorDoubles() {
        for (auto entry = m_replaced.rbegin(); entry != m_replaced.rend(); ++entry)
            SetInputEditor(entry->first, std::move(entry->second));
    }

    // The editor reports result; pWhileOpen runs as if the user edited (it may change theApp).
    void Install(CInputEditor eEditor, CEditorResult result = {},
                 std::function<void()> whileOpen = {}) {
        CEditorLaunch previous = SetInputEditor(eEditor, [this, eEditor, result, whileOpen](int n) {
            m_opened.emplace_back(eEditor, n);
            if (whileOpen)
                whileOpen();
            return result;
        });
        m_replaced.emplace_back(eEditor, std::move(previous));
    }

    // The editors opened, in order, with their arguments.
    std::vector<std::pair<CInputEditor, int>> m_opened;

private:
    std::vector<std::pair<CInputEditor, CEditorLaunch>> m_replaced;
};
