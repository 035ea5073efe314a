/*
 * Keeps one launcher per CInputEditor in a function-local static table. On first use the table is
 * filled with defaults, and all but one of them only report that their editor is not yet
 * available. OpenInputEditor calls an editor's entry with the argument. SetInputEditor swaps in a
 * new launcher and hands back the one it replaced.
 */
#include "app/gui/InputEditors.h"

#include "app/gui/CStartDlg.h"
#include "settlement/gui/CCreepInputDataDlg.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// The table's size assumes Elastic is the last enumerator and that the values run from zero
// without gaps. An enumerator after Elastic would index past the array.
constexpr std::size_t kEditors = static_cast<std::size_t>(CInputEditor::Elastic) + 1;

// An editor that comes with a later part of the program.
CEditorLaunch NotYetAvailable(const char* sWhat) {
    // sWhat is captured as a pointer, so the text must outlive the launcher; the string literals
    // passed below do.
    return [sWhat](int) {
        ShowNotYetAvailable(sWhat);
        // A value-initialised result; its fields take the defaults CEditorResult declares.
        return CEditorResult{};
    };
}

std::array<CEditorLaunch, kEditors> DefaultEditors() {
    using enum CInputEditor;
    std::array<CEditorLaunch, kEditors> editors;
    auto set = [&editors](CInputEditor eEditor, CEditorLaunch launch) {
        editors[static_cast<std::size_t>(eEditor)] = std::move(launch);
    };
    set(Soils01To20, NotYetAvailable("The editor of foundation soils 1 to 20"));
    set(Soils21To40, NotYetAvailable("The editor of foundation soils 21 to 40"));
    set(Soils41To50, NotYetAvailable("The editor of foundation soils 41 to 50"));
    set(Embanks01To20, NotYetAvailable("The embankment soil editor"));
    set(FoundationSimple, NotYetAvailable("The simple foundation geometry editor"));
    set(EmbankmentSimple, NotYetAvailable("The simple embankment geometry editor"));
    set(MultiFooting, NotYetAvailable("The multiple footings editor"));
    set(WaterTable, NotYetAvailable("The phreatic surface editor"));
    set(WaterPressure, NotYetAvailable("The water pressure editor"));
    set(ConsolidationSingle,
        NotYetAvailable("The consolidation data editor of a single inhomogeneous layer"));
    set(Consolidation, NotYetAvailable("The consolidation data editor"));
    set(Pvd, NotYetAvailable("The PVD input"));
    set(ShearStrength, NotYetAvailable("The undrained shear strength input"));
    set(Creep, [](int) {
        // Creep is the only default that opens a real dialog. Its outcome is discarded and a
        // default result returned.
        CCreepInputDataDlg dlg;
        dlg.DoModal();
        return CEditorResult{};
    });
    set(Elastic, NotYetAvailable("The immediate settlement input"));
    return editors;
}

CEditorLaunch& Entry(CInputEditor eEditor) {
    // Built once, by DefaultEditors, on the first call; C++ guarantees that initialisation runs
    // only once, even across threads.
    static std::array<CEditorLaunch, kEditors> editors = DefaultEditors();
    return editors[static_cast<std::size_t>(eEditor)];
}

} // namespace

CEditorResult OpenInputEditor(CInputEditor eEditor, int nArgument) {
    return Entry(eEditor)(nArgument);
}

CEditorLaunch SetInputEditor(CInputEditor eEditor, CEditorLaunch launch) {
    // The old launcher is moved out before the new one is stored, so the caller gets it back
    // intact.
    CEditorLaunch previous = std::move(Entry(eEditor));
    Entry(eEditor) = std::move(launch);
    return previous;
}
