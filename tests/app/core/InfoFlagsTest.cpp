// The information-box flags: which content shows a notice, how the two kinds of check box write
// the flag, and the Setting menu's all-on/all-off.
#include "app/core/InfoFlags.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Only the exact text SHOW shows a notice. A different case, a trailing space, empty text or any
// other word counts as not shown.
TEST(InfoFlags, OnlyTheExactTextShowShowsANotice) {
    const struct {
        const char* flag;
        bool bShown;
    } cases[] = {{"SHOW", true},   {"NOSHOW", false}, {"show", false}, {"Show", false},
                 {"SHOW ", false}, {"", false},       {"YES", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShouldShowNotice(c.flag), c.bShown) << '"' << c.flag << '"';
    }
}

// A ticked box always writes NOSHOW. An unticked one leaves the flag untouched, even an odd value
// such as "show".
TEST(InfoFlags, ATurnOffBoxOnlyEverWritesNoshow) {
    const struct {
        const char* before;
        int bTicked;
        const char* after;
    } cases[] = {{"SHOW", 1, "NOSHOW"},
                 {"SHOW", 0, "SHOW"},
                 {"show", 0, "show"},
                 {"show", 1, "NOSHOW"},
                 {"NOSHOW", 0, "NOSHOW"}};
    for (const auto& c : cases) {
        std::string flag = c.before;
        ApplyTurnOffBox(flag, c.bTicked);
        EXPECT_EQ(flag, c.after) << c.before << " ticked " << c.bTicked;
    }
}

// The box starts ticked only for the exact text NOSHOW, so "noshow" and empty text start unticked.
// Writing back gives only SHOW or NOSHOW.
TEST(InfoFlags, ASettingBoxStartsFromTheFlagAndWritesItBack) {
    const struct {
        const char* flag;
        int bTicked;
    } cases[] = {{"NOSHOW", 1}, {"SHOW", 0}, {"show", 0}, {"noshow", 0}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DoNotShowBoxFromFlag(c.flag), c.bTicked) << c.flag;
    }
    EXPECT_EQ(FlagFromDoNotShowBox(1), "NOSHOW");
    EXPECT_EQ(FlagFromDoNotShowBox(0), "SHOW");
}

TEST(InfoFlags, TheSettingMenuSwitchesAllTenFlags) {
    auto app = std::make_unique<CVeldoApp>();
    std::string* const flags[] = {&app->m_sShowWaitNote,          &app->m_sShowReserved2,
                                  &app->m_sShowStagedHelp,        &app->m_sShowHowToHelp,
                                  &app->m_sShowSimpleComplexHelp, &app->m_sShowCvNote,
                                  &app->m_sShowReserved7,         &app->m_sShowMsPaintNote,
                                  &app->m_sShowLogoNote,          &app->m_sShowReserved10};
    *flags[4] = "odd";
    // The fifth flag holds a value that is neither on nor off, which the switch must still
    // overwrite.
    TurnOffAllInfoBoxes(*app);
    for (const std::string* flag : flags) {
        EXPECT_EQ(*flag, "NOSHOW");
    }
    // Switching back on after off shows that each flag is written both ways, not just left at its
    // starting value.
    TurnOnAllInfoBoxes(*app);
    for (const std::string* flag : flags) {
        EXPECT_EQ(*flag, "SHOW");
    }
}

} // namespace
