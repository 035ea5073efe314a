#include "app/core/InputDataMenu.h"

#include "app/core/ComplexGeometry.h"
#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <utility>

namespace {

bool HasEmbankment(const CVeldoApp& app) {
    return IsEmbankmentGeometry(app.m_nGeometryType);
}

// Error No.1005 for a merge that found more than 100 abscissae; the list's length is then cut to
// 100, so what follows reads the entries the list was made for.
void CapMergedList(int nFound, int& nListLength, std::vector<CCheckMessage>& messages) {
    if (auto message = CheckMergedPointCount(nFound)) {
        messages.push_back(std::move(*message));
        nListLength = 100;
    }
}

// An editor that merged nothing leaves the list as it was: its length is then what counts.
int MergedCount(const CEditorResult& result, int nListLength) {
    return result.m_nMergedCount > 0 ? result.m_nMergedCount : nListLength;
}

void AddGeometryCheck(const CVeldoApp& app, const CInputCounts& counts, double dLengthFactor,
                      std::vector<CCheckMessage>& messages) {
    auto check =
        CheckEmbankmentGeometry(app, counts.m_nEmbankLayers, counts.m_nFoundLayers, dLengthFactor);
    if (check.m_message)
        messages.push_back(std::move(*check.m_message));
}

// A simple section whose ground reaches the lowest crest: the editor has warned of it (Warning
// No.1110) and the menu's OK refuses it. A section built from it would only restate the fault as
// embankment points outside their footprint, so none is built and nothing more is said.
bool SunkenSimpleSection(const CVeldoApp& app) {
    return CheckNotSunkenOnOk(app, 0).has_value();
}

} // namespace

void MarkGroundNodesUnderLayers(CVeldoApp& app, int nEmbankLayers) {
    for (int L = 0; L < std::clamp(nEmbankLayers, 0, kMaxEmbankLayers); ++L)
        app.MarkGroundNodesUnderLayer(L);
}

std::vector<CCheckMessage> FinishFoundationEditing(CVeldoApp& app, const CEditorResult& result,
                                                   const CInputCounts& counts,
                                                   double dLengthFactor) {
    std::vector<CCheckMessage> messages;
    int nCode = result.m_nErrorCode;
    if (const int nUndefined = UndefinedFoundationSoilCode(app, counts.m_nFoundLayers))
        nCode = nUndefined;
    if (HasEmbankment(app)) {
        MarkGroundNodesUnderLayers(app, counts.m_nEmbankLayers);
        if (nCode == 0)
            AddGeometryCheck(app, counts, dLengthFactor, messages);
    }
    if (auto message = FoundationEditorMessage(nCode))
        messages.push_back(std::move(*message));
    if (HasEmbankment(app))
        CapMergedList(MergedCount(result, app.m_nFoundMergedX), app.m_nFoundMergedX, messages);
    return messages;
}

std::vector<CCheckMessage> FinishEmbankmentEditing(CVeldoApp& app, const CEditorResult& result,
                                                   const CInputCounts& counts,
                                                   double dLengthFactor) {
    std::vector<CCheckMessage> messages;
    if (HasEmbankment(app) && result.m_nErrorCode == 0)
        AddGeometryCheck(app, counts, dLengthFactor, messages);
    if (auto message = EmbankmentEditorMessage(result.m_nErrorCode))
        messages.push_back(std::move(*message));
    if (HasEmbankment(app))
        CapMergedList(MergedCount(result, app.m_nEmbMergedX), app.m_nEmbMergedX, messages);
    return messages;
}

std::vector<CCheckMessage> FinishSimpleEditing(CVeldoApp& app, CSimpleEditor eEditor,
                                               const CEditorResult& result,
                                               const CInputCounts& counts, double dLengthFactor) {
    if (result.m_bCancelled || SunkenSimpleSection(app))
        return {};
    if (auto refusal = GenerateComplexGeometry(app))
        return {std::move(*refusal)};
    return eEditor == CSimpleEditor::Foundation
               ? FinishFoundationEditing(app, {}, counts, dLengthFactor)
               : FinishEmbankmentEditing(app, {}, counts, dLengthFactor);
}

CEnterChecks CheckSectionOnEnter(CVeldoApp& app, const CInputCounts& counts, int bComplexGeometry,
                                 double dLengthFactor) {
    CEnterChecks checks;
    const int nType = app.m_nGeometryType;
    if (nType == kGeometry2D && bComplexGeometry == 0)
        GenerateComplexGeometry(app); // the simple embankment was found to fit before
    if (!IsKnownGeometry(nType))
        return checks;
    AddGeometryCheck(app, counts, dLengthFactor, checks.m_messages);
    const int nFound = app.MergeFoundationLayers();
    if (HasEmbankment(app))
        CapMergedList(nFound, app.m_nFoundMergedX, checks.m_messages);
    checks.m_bFault = !checks.m_messages.empty();
    return checks;
}

void ConfirmInputData(CVeldoApp& app, const CInputCounts& counts, double dLengthFactor) {
    UpdateFootprintNodes(app, dLengthFactor);
    MarkGroundNodesUnderLayers(app, counts.m_nEmbankLayers);
    if (IsFootingGeometry(app.m_nGeometryType))
        UpdateFootingOrders(app);
}
