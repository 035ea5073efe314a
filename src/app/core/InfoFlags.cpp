/*
 * Tests and writes the information-box flags as exact strings. The bulk setters write one value
 * into all ten project flags.
 */
#include "app/core/InfoFlags.h"

#include "app/core/VeldoApp.h"

#include <array>
#include <functional>

bool ShouldShowNotice(const std::string& sFlag) {
    return sFlag == kInfoShow;
}

void ApplyTurnOffBox(std::string& sFlag, int bDoNotShowAgain) {
    if (bDoNotShowAgain) {
        sFlag = kInfoNoShow;
    }
}

// Only an exact "NOSHOW" ticks the box, so any other stored text reads as unticked.
// ShouldShowNotice still hides that notice until FlagFromDoNotShowBox writes "SHOW" back.
int DoNotShowBoxFromFlag(const std::string& sFlag) {
    return sFlag == kInfoNoShow ? 1 : 0;
}

std::string FlagFromDoNotShowBox(int bDoNotShowAgain) {
    return bDoNotShowAgain ? kInfoNoShow : kInfoShow;
}

namespace {

void SetAllInfoFlags(CVeldoApp& app, const char* sValue) {
    // The reference_wrapper lets the loop assign through to the app's own strings; an array of
    // plain strings would hold copies.
    const std::array<std::reference_wrapper<std::string>, 10> flags{
        app.m_sShowWaitNote,  app.m_sShowReserved2,         app.m_sShowStagedHelp,
        app.m_sShowHowToHelp, app.m_sShowSimpleComplexHelp, app.m_sShowCvNote,
        app.m_sShowReserved7, app.m_sShowMsPaintNote,       app.m_sShowLogoNote,
        app.m_sShowReserved10};
    for (std::string& sFlag : flags) {
        sFlag = sValue;
    }
}

} // namespace

void TurnOnAllInfoBoxes(CVeldoApp& app) {
    SetAllInfoFlags(app, kInfoShow);
}

void TurnOffAllInfoBoxes(CVeldoApp& app) {
    SetAllInfoFlags(app, kInfoNoShow);
}
