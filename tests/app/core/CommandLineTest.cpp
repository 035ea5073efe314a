// The command line: the project to open, the print switches and the automation switches.
#include "app/core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Switches are case-blind and may start with / or -. Unknown switches are skipped, and only the
// first plain argument becomes the file. "/data/Embedding" is a path, because only the whole word
// after the lead character is a switch.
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
        // No switch here changes the command, so every case stays Open.
        EXPECT_EQ(info.eShellCommand, CShellCommand::Open);
    }
}

// /p and /pt take the file after them. Only /pt keeps a printer, the one argument after the file,
// and the file may also come first.
TEST(CommandLine, TakesThePrintSwitchesWithTheFileAndThePrinter) {
    const struct {
        std::vector<std::string> args;
        CShellCommand eCommand;
        std::string sFile, sPrinter;
    } cases[] = {
        {{"/p", "Dam.2VL"}, CShellCommand::Print, "Dam.2VL", ""},
        {{"-P", "/home/a/Dam.2VL"}, CShellCommand::Print, "/home/a/Dam.2VL", ""},
        // A printer goes only with /pt; the driver and port of other systems are ignored.
        {{"/p", "Dam.2VL", "Office"}, CShellCommand::Print, "Dam.2VL", ""},
        {{"/pt", "Dam.2VL", "Office laser", "driver", "port"},
         CShellCommand::PrintTo,
         "Dam.2VL",
         "Office laser"},
        {{"Dam.2VL", "/PT", "Office"}, CShellCommand::PrintTo, "Dam.2VL", "Office"},
        {{"/pt"}, CShellCommand::PrintTo, "", ""},
        {{"/pages"}, CShellCommand::Open, "/pages", ""},
    };
    for (const auto& c : cases) {
        const CCommandLineInfo info = ParseCommandLine(c.args);
        EXPECT_EQ(info.eShellCommand, c.eCommand) << c.args[0];
        EXPECT_EQ(info.sFileName, c.sFile) << c.args[0];
        EXPECT_EQ(info.sPrinterName, c.sPrinter) << c.args[0];
        // The splash shows only for Open, never while printing.
        EXPECT_EQ(info.bShowSplash, c.eCommand == CShellCommand::Open);
    }
}

} // namespace
