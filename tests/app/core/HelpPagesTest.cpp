// The help pages shipped in help/: every topic the program names has its page, every link of
// every page leads to a page (and an anchor) that exists, and the messages, keys and limits a page
// names are the program's.
#include "app/core/InputChecks.h"
#include "app/core/VeldoApp.h"
#include "editors/core/WaterInput.h"
#include "embankment/core/EmbankPage.h"
#include "foundation/core/FoundSoilPage.h"
#include "settlement/core/ElasticInput.h"
#include "settlement/core/SettlementPreflight.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/StagedPreflight.h"
#include "stress/core/StressPreflight.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every folder these tests read, src/ and help/, is taken under VELDO_SOURCE_DIR, which must be
// defined when this file is compiled.
const fs::path kSourceDir = VELDO_SOURCE_DIR;

// The whole file is read in binary mode, so bytes and line endings reach the regexes as stored. A
// file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code of a source line without its comment, so that examples in comments name no topic.
std::string WithoutComment(const std::string& sLine) {
    // Tracks whether the scan is inside a double-quoted literal, so the slashes of "::/Units.htm"
    // are never taken for a comment.
    bool bInString = false;
    for (std::size_t i = 0; i < sLine.size(); ++i) {
        // Skipping the character after a backslash keeps an escaped quote from ending the literal.
        if (bInString && sLine[i] == '\\') {
            ++i;
        } else if (sLine[i] == '"') {
            bInString = !bInString;
        } else if (!bInString && sLine.compare(i, 2, "//") == 0) {
            return sLine.substr(0, i);
        }
    }
    // A line with no comment outside its strings comes back whole.
    return sLine;
}

// Page names of the topics the sources name as literals ("::/Units.htm" gives "Units.htm") and
// of those the soil pages build from their configuration.
std::set<std::string> TopicsNamedBySources() {
    std::set<std::string> topics;
    // The capture allows no further slash, so "::/Units.htm" yields Units.htm while a literal such
    // as "::/sub/A.htm" yields nothing.
    const std::regex topic(R"re("::/([^"/]+\.htm)")re");
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "src")) {
        const std::string ext = entry.path().extension().string();
        // Directories, and files other than .cpp and .h, are passed over.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::istringstream lines(ReadFile(entry.path()));
        for (std::string sLine; std::getline(lines, sLine);) {
            const std::string sCode = WithoutComment(sLine);
            // Every match on a line counts, and the set keeps one entry per page however often it
            // is named.
            for (std::sregex_iterator it(sCode.begin(), sCode.end(), topic), end; it != end; ++it)
                topics.insert((*it)[1]);
        }
    }
    // Each layer index's configuration is asked for its topic. An empty topic adds nothing; any
    // other gets ".htm" appended.
    for (int i = 0; i < kMaxFoundLayers; ++i)
        if (const std::string s = FoundSoilPageConfig(i).m_sHelpTopic; !s.empty())
            topics.insert(s + ".htm");
    for (int i = 0; i < kMaxEmbankLayers; ++i)
        if (const std::string s = EmbankPageConfig(i).m_sHelpTopic; !s.empty())
            topics.insert(s + ".htm");
    return topics;
}

TEST(HelpPages, EveryTopicTheProgramNamesHasItsPage) {
    const std::set<std::string> topics = TopicsNamedBySources();
    // A scan that found nothing would pass below; the dialogs name dozens of topics.
    ASSERT_THAT(topics, ::testing::IsSupersetOf({"Input_Data.htm", "Accuracy.htm", "Page01.htm",
                                                 "Embank01.htm", "Stress_Complex,_Define.htm"}));
    // The start page is checked on its own because no "::/" literal needs to name it.
    EXPECT_TRUE(fs::is_regular_file(kSourceDir / "help" / "index.htm")) << "the start page";
    // Each topic must be a file directly in help/, not in a subfolder.
    for (const std::string& sTopic : topics)
        EXPECT_TRUE(fs::is_regular_file(kSourceDir / "help" / sTopic)) << sTopic;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist) {
    // Captures the quoted value of every href and src attribute. The \b keeps a longer word such
    // as xhref= from matching.
    const std::regex link(R"re(\b(?:href|src)="([^"]*)")re");
    int nLinks = 0;
    // Not recursive: only pages lying directly in help/ are checked.
    for (const auto& entry : fs::directory_iterator(kSourceDir / "help")) {
        if (entry.path().extension() != ".htm")
            continue;
        const std::string sPage = ReadFile(entry.path());
        const std::string sName = entry.path().filename().string();
        for (std::sregex_iterator it(sPage.begin(), sPage.end(), link), end; it != end; ++it) {
            const std::string sLink = (*it)[1];
            ++nLinks;
            // For "Page02.htm#soil" the file is Page02.htm and the anchor is soil. With no '#',
            // substr takes the whole link as the file.
            const std::size_t nHash = sLink.find('#');
            const std::string sFile = sLink.substr(0, nHash);
            // Pages link within the folder only: the help window follows nothing else.
            ASSERT_EQ(sFile.find_first_of(":/\\"), std::string::npos) << sName << ": " << sLink;
            // A link of only "#anchor" has an empty file part and points into the page itself.
            const fs::path target = sFile.empty() ? entry.path() : kSourceDir / "help" / sFile;
            ASSERT_TRUE(fs::is_regular_file(target)) << sName << ": " << sLink;
            // A link without '#' needs only its file to exist.
            if (nHash == std::string::npos)
                continue;
            const std::string sAnchor = sLink.substr(nHash + 1);
            // The anchor is searched as plain text, so the target must spell it exactly as
            // name="…" or id="…", with double quotes.
            const std::string sTarget = ReadFile(target);
            EXPECT_TRUE(sTarget.find("name=\"" + sAnchor + "\"") != std::string::npos ||
                        sTarget.find("id=\"" + sAnchor + "\"") != std::string::npos)
                << sName << ": " << sLink;
        }
    }
    // Without links the loop would check nothing, so at least one must have been seen.
    EXPECT_GT(nLinks, 0);
}

// The text of a page as the help window shows it: tags and entities taken out.
std::string PageText(const std::string& sPage) {
    // Only &nbsp; becomes a space; any other entity stays as written. So the limit texts below are
    // found only where a page writes characters such as − and ³ directly.
    std::string sText = std::regex_replace(sPage, std::regex("<[^>]*>"), "");
    return std::regex_replace(sText, std::regex("&nbsp;"), " ");
}

// Maps each file name to its content. std::map hands the pages out in name order, so failures are
// reported in a fixed order.
std::map<std::string, std::string> Pages() {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(kSourceDir / "help"))
        if (entry.path().extension() == ".htm")
            pages[entry.path().filename().string()] = ReadFile(entry.path());
    return pages;
}

// The messages of the program, as "Error 1002", "Warning 1016" or "Restriction 2002": the rows
// {Name, Kind, Number, ...} of the message tables of every subsystem.
std::set<std::string> MessagesOfTheProgram() {
    std::set<std::string> messages;
    // Matches a row such as {TooLong, Error, 1002, …}, giving "Error 1002". The \s* also spans
    // line breaks, since the whole file is searched at once.
    const std::regex row(R"re(\{\s*\w+,\s*(Error|Warning|Restriction),\s*(\d+),)re");
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "src")) {
        // Only .cpp files are searched, so a row kept in a header is not counted.
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        const std::string sSource = ReadFile(entry.path());
        for (std::sregex_iterator it(sSource.begin(), sSource.end(), row), end; it != end; ++it)
            messages.insert((*it)[1].str() + " " + (*it)[2].str());
    }
    return messages;
}

TEST(HelpPages, EveryMessageAPageNamesIsOneTheProgramShows) {
    const std::set<std::string> program = MessagesOfTheProgram();
    // An empty scan would leave the warning check below with nothing to require, so a few known
    // rows must be found first.
    ASSERT_THAT(program, ::testing::IsSupersetOf(
                             {"Error 1002", "Warning 1016", "Restriction 2002", "Error 2154"}));
    // "Error 1900", "Error No.1011", "Errors No.1014, 1015", "Warning 1006, 1007", "Error
    // 2161–2168" (a range names its two ends).
    const std::regex mention(
        R"re((Error|Warning|Restriction)s?(?: No\.)? ?(\d{3,4}(?:(?:, |–| or | and )\d{3,4})*))re");
    // Every three- or four-digit run inside a mention is one message. "Errors No.1014, 1015" gives
    // Error 1014 and Error 1015, and "Error 2161–2168" gives only Error 2161 and Error 2168. The
    // trailing s lies outside the captured kind, so "Errors" names the kind Error.
    const std::regex number(R"re(\d{3,4})re");
    std::set<std::string> named;
    for (const auto& [sName, sPage] : Pages()) {
        const std::string sText = PageText(sPage);
        for (std::sregex_iterator it(sText.begin(), sText.end(), mention), end; it != end; ++it) {
            const std::string sKind = (*it)[1];
            const std::string sNumbers = (*it)[2];
            // end, the default iterator of the outer loop, also ends this inner one.
            for (std::sregex_iterator n(sNumbers.begin(), sNumbers.end(), number); n != end; ++n) {
                const std::string sMessage = sKind + " " + n->str();
                named.insert(sMessage);
                EXPECT_TRUE(program.contains(sMessage)) << sName << ": " << sMessage;
            }
        }
    }
    // Every warning the program shows is on a page: the user meets them all.
    for (const std::string& sMessage : program) {
        // Errors and restrictions may be left off the pages; only the kind Warning must be named
        // somewhere.
        if (sMessage.starts_with("Warning")) {
            EXPECT_TRUE(named.contains(sMessage)) << sMessage << " is on no page";
        }
    }
}

// The keys the pages name, marked <kbd>, each with the test that shows it acting in the page's
// dialog. A key a page names and this table does not, or the other way round, fails.
const std::set<std::pair<std::string, std::string>> kPageKeys = {
    // FoundSoilEditor.EnterAfterAClickIntoTheTableWalksOnToTheDescription
    {"Page02.htm", "Enter"},
    // TableRowKeys.InsertAddsAndDeleteRemovesTheHighlightedRowInEveryTableThatTakesThem,
    // Datatbl5Fixture.InsertAndDeleteKeysEditRowsOnlyWhereTheTableLetsThem
    {"Page02.htm", "Insert"},
    {"Page02.htm", "Delete"},
    {"Water_Complex.htm", "Insert"},
    {"Water_Complex.htm", "Delete"},
    {"Water_Pressure.htm", "Insert"},
    {"Water_Pressure.htm", "Delete"},
    {"User_Input_Ue0.htm", "Insert"},
    {"User_Input_Ue0.htm", "Delete"},
    // GeneralInfo.EnterMovesAlongTheChainAndStopsInDateAndCountry,
    // GeneralInfo.ChosenLogoStaysWhenTheDialogIsCancelled
    {"General_Information.htm", "Enter"},
    {"General_Information.htm", "Escape"},
    // RunHistoryDialogs.EnterWalksTheNumberFieldsAndACaseAbove15IsRefused
    {"History_Settlements.htm", "Enter"},
    {"History_Staged_Construction.htm", "Enter"},
    // ModifyInputDlg.EnterChecksAndMovesBetweenTheCountsAndOnlyOkCloses
    {"Input_Data.htm", "Enter"},
    // Help.F1InADialogOpensItsPageInTheHelpWindow
    {"Working_with_Veldo.htm", "F1"},
    {"index.htm", "F1"},
    // SoilSheets.F1OpensTheShownPagesTopicWhereverTheFocusIs
    {"Page01.htm", "F1"},
    {"Page02.htm", "F1"},
    {"Embank01.htm", "F1"},
};

TEST(HelpPages, TheKeysThePagesNameAreTheKeysTheDialogsHandle) {
    // The key is whatever text lies between <kbd> and </kbd>, with no tag inside it.
    const std::regex kbd("<kbd>([^<]*)</kbd>");
    // A key named in the text without its mark would escape the table.
    const std::regex unmarked(
        R"re(\b(?:Ctrl\+|Shift\+|Alt\+|Insert\b|Delete keys?\b|F1\b|Escape\b|Esc\b))re");
    std::set<std::pair<std::string, std::string>> named;
    for (const auto& [sName, sPage] : Pages()) {
        // Entries are pairs of page and key, so a key marked twice on one page counts once.
        for (std::sregex_iterator it(sPage.begin(), sPage.end(), kbd), end; it != end; ++it)
            named.insert({sName, (*it)[1]});
        // The marked keys are taken out before tags are stripped, so only keys written as plain
        // text are searched. "press Escape" fails, <kbd>Escape</kbd> does not, and a bare "Delete"
        // without "key" is allowed.
        const std::string sOutside = PageText(std::regex_replace(sPage, kbd, ""));
        std::smatch m;
        // m holds the first unmarked key found and is printed with the page name.
        EXPECT_FALSE(std::regex_search(sOutside, m, unmarked)) << sName << ": " << m.str();
    }
    // Set equality fails both ways: for a key marked on a page but missing from kPageKeys, and for
    // a table entry that no page marks.
    EXPECT_EQ(named, kPageKeys);
}

// A number as the pages write it: a minus sign, thousands separated by commas, and one decimal
// for a ratio (−0.5, 1,000,000, 1.0).
std::string PageNumber(double d, int nDecimals = 0) {
    // For example, PageNumber(-1234567.5, 1): fixed notation gives "1234567.5" and the point is at
    // 7. Commas go in at 4 and then at 1, and the result is "−1,234,567.5".
    std::ostringstream digits;
    digits.setf(std::ios::fixed);
    digits.precision(nDecimals);
    digits << std::fabs(d);
    std::string s = digits.str();
    const std::size_t nPoint = s.find('.');
    // Inserting from right to left leaves the positions still to be filled unchanged. Three or
    // fewer integer digits get no comma.
    for (int i = static_cast<int>(nPoint == std::string::npos ? s.size() : nPoint) - 3; i > 0;
         i -= 3)
        s.insert(static_cast<std::size_t>(i), ",");
    // The sign is U+2212, the minus sign, not a hyphen, so a page that writes -0.5 with a hyphen
    // does not match.
    return (d < 0 ? "\u2212" : "") + s;
}

// Each text is built from the constant the program checks, so changing a limit without updating
// its page fails here.
TEST(HelpPages, TheLimitsThePagesGiveAreThoseTheProgramChecks) {
    // One case: the page's file name and a snippet that must occur in its visible text.
    const struct {
        const char* page;
        std::string text;
    } cases[] = {
        {"Page01.htm", PageNumber(kMinPoisson, 1) + " to " + PageNumber(kMaxPoisson, 1)},
        {"Page02.htm", PageNumber(kMinPoisson, 1) + " to " + PageNumber(kMaxPoisson, 1)},
        {"Input_Data.htm", PageNumber(kMinPoisson, 1) + " to " + PageNumber(kMaxPoisson, 1)},
        {"Page02.htm", PageNumber(kMaxElasticPoisson, 1)},
        {"Elastic_Settlement.htm",
         PageNumber(kMinElasticPoisson, 1) + " to " + PageNumber(kMaxElasticPoisson, 1)},
        {"Elastic_Settlement.htm",
         PageNumber(kMinYoungModulus) + " to " + PageNumber(kMaxYoungModulus) + " kPa"},
        {"Working_with_Veldo.htm", PageNumber(kMinUnitWeight, 1) + " kN/m³"},
        {"Working_with_Veldo.htm", "up to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Page01.htm", "up to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Page02.htm", "up to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Embank01.htm", "up to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Foundation_Geometry_Simple.htm",
         PageNumber(kMinUnitWeight, 1) + " to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Foundation_Geometry_Simple.htm",
         PageNumber(kMinPoisson, 1) + " to " + PageNumber(kMaxPoisson, 1)},
        {"Embankment_Geometry_Simple.htm",
         PageNumber(kMinUnitWeight, 1) + " to " + PageNumber(kMaxUnitWeight) + " kN/m³"},
        {"Working_with_Veldo.htm",
         PageNumber(kMinWaterUnitWeight) + " and " + PageNumber(kMaxWaterUnitWeight) + " kN/m³"},
        {"Water_Complex.htm",
         PageNumber(kMinWaterUnitWeight) + "–" + PageNumber(kMaxWaterUnitWeight) + " kN/m³"},
        {"Water_Pressure.htm",
         PageNumber(kMinWaterUnitWeight) + "–" + PageNumber(kMaxWaterUnitWeight) + " kN/m³"},
        {"Page01.htm", "1 to " + PageNumber(FoundSoilPageConfig(0).m_nCapacity) + " points"},
        {"Page02.htm", "1 to " + PageNumber(FoundSoilPageConfig(1).m_nCapacity) + " points"},
        {"Embank01.htm", "up to " + PageNumber(EmbankPageConfig(0).m_nCapacity) + " points"},
        {"Water_Complex.htm", "1 to " + PageNumber(kMaxPhreaticPoints) + " points"},
        {"Water_Pressure.htm", "1 to " + PageNumber(kMaxPressureRows) + " rows"},
        {"Multiple_Footings.htm", "0–" + PageNumber(kSizeLimit) + " m"},
        {"Multiple_Footings.htm", "±" + PageNumber(kCoordinateLimit) + " m"},
        {"Multiple_Footings.htm", "±" + PageNumber(kMaxFootingLoad) + " kPa"},
        {"Shear_Strength.htm", "up to " + PageNumber(kMaxShearS)},
        {"Shear_Strength.htm", "up to " + PageNumber(kMaxShearM)},
        {"Creep.htm", "up to " + PageNumber(kMaxCreepRatio)},
        {"Creep.htm", "up to " + PageNumber(kMaxCreepTimeRatio)},
        {"Consolidation_Data.htm", "up to " + PageNumber(kMaxCompressibility) + ")"},
        {"Sub_Layer_Cv.htm", "up to " + PageNumber(kMaxCompressibility) + " "},
        {"Consolidation_Data.htm", "up to " + PageNumber(kMaxOcr) + ")"},
        {"Consolidation_Data.htm", "up to " + PageNumber(kMaxPop) + " kPa"},
        {"User_Input_Ue0.htm", PageNumber(kMaxUserUe0) + " kPa"},
        {"PVD_Input_Data.htm", "D from " + PageNumber(kMinInfluenceDiameter, 2) + " m to " +
                                   PageNumber(kMaxInfluenceDiameter) + " m"},
        {"PVD_Input_Data.htm", "0 to " + PageNumber(kMaxCh) + " m²/day"},
        {"PVD_Input_Data.htm", "above " + PageNumber(kMaxInfluenceDiameter) + " m"},
        {"PVD_Input_Data.htm", "±" + PageNumber(kMaxDrainFactor)},
        {"PVD_Input_Data.htm", "above " + PageNumber(kMaxCh) + " m²/day"},
        {"PVD_Fn.htm", "up to " + PageNumber(kMaxDrainSize) + " m"},
        {"PVD_Fn.htm", "above " + PageNumber(kMaxDrainSize) + " m"},
        {"PVD_Fs.htm", "0 to " + PageNumber(kMaxDrainFactor)},
        {"PVD_Fs.htm", "±" + PageNumber(kMaxDrainFactor)},
        {"PVD_Fr.htm", PageNumber(-kMaxDrainFactor) + " to " + PageNumber(kMaxDrainFactor)},
        {"PVD_Fr.htm", "±" + PageNumber(kMaxDrainFactor)},
        {"PVD_Fr.htm", "at most " + PageNumber(kMaxDrainFactor) + " per m²"},
    };
    // pages.at throws for a page missing from help/, and gtest reports that as a failure of this
    // test.
    const std::map<std::string, std::string> pages = Pages();
    // The snippet must appear exactly, separators, signs and spacing included.
    for (const auto& c : cases)
        EXPECT_NE(PageText(pages.at(c.page)).find(c.text), std::string::npos)
            << c.page << ": " << c.text;
}

} // namespace
