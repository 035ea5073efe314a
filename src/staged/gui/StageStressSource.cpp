/*
 * Holds the injected source in a function-local static pointer. StageStressSource returns that
 * source when one is set, or else an engine source over theApp built on its first call.
 */
#include "staged/gui/StageStressSource.h"

#include "app/core/VeldoApp.h"

namespace {
const CStressSource*& Replacement() {
    static const CStressSource* pSource = nullptr;
    return pSource;
}
} // namespace

const CStressSource& StageStressSource() {
    static const CEngineStressSource engine(theApp);
    return Replacement() ? *Replacement() : engine;
}

const CStressSource* SetStageStressSource(const CStressSource* pSource) {
    const CStressSource* pPrevious = Replacement();
    Replacement() = pSource;
    return pPrevious;
}
