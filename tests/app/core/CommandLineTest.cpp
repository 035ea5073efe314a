// The command line: the project to open and the automation switches.
#include "app/core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, TakesTheFileAndTheAutomationSwitches) {
    const struct {
        std::vector<std::string> args;
        std::string sFile;
        bool bEmbedded, bAutomated, bSplash;
    } cases[] = {
        {{}, "", false, false, true},
        {{"/home/a/Dam.2VL"}, "/home/a/Dam.2VL", false, false, true},
        {{"/Embedding"}, "", true, false, false},
        {{"-automation"}, "", false, true, false},
        {{"/AUTOMATION", "Dam.2VL"}, "Dam.2VL", false, true, false},
        {{"-unknown", "first.2VL", "second.2VL"}, "first.2VL", false, false, true},
        {{"/data/Embedding"}, "/data/Embedding", false, false, true},
    };
    for (const auto& c : cases) {
        const CCommandLineInfo info = ParseCommandLine(c.args);
        EXPECT_EQ(info.sFileName, c.sFile);
        EXPECT_EQ(info.bRunEmbedded, c.bEmbedded);
        EXPECT_EQ(info.bRunAutomated, c.bAutomated);
        EXPECT_EQ(info.bShowSplash, c.bSplash);
    }
}

} // namespace
