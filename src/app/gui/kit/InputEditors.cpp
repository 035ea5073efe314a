/*
 * Keeps one launch function per input editor in a static table indexed by the enum; SetInputEditor
 * swaps an entry and OpenInputEditor calls it.
 */
#include "app/gui/kit/InputEditors.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace {

// Elastic is the last enumerator, so this gives one slot per editor.
constexpr std::size_t kEditors = static_cast<std::size_t>(CInputEditor::Elastic) + 1;

CEditorLaunch& Entry(CInputEditor eEditor) {
    static std::array<CEditorLaunch, kEditors> editors;
    return editors[static_cast<std::size_t>(eEditor)];
}

} // namespace

CEditorResult OpenInputEditor(CInputEditor eEditor, int nArgument) {
    const CEditorLaunch& launch = Entry(eEditor);
    assert(launch && "the program connects every input editor at start-up");
    // With assertions off, an empty entry yields a default-constructed result.
    if (!launch)
        return {};
    return launch(nArgument);
}

CEditorLaunch SetInputEditor(CInputEditor eEditor, CEditorLaunch launch) {
    CEditorLaunch previous = std::move(Entry(eEditor));
    Entry(eEditor) = std::move(launch);
    return previous;
}
