// The help pages shipped in help/: every topic the program names has its page, and every link
// of every page leads to a page (and an anchor) that exists.
#include "app/core/VeldoApp.h"
#include "embankment/core/EmbankPage.h"
#include "foundation/core/FoundSoilPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = VELDO_SOURCE_DIR;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code of a source line without its comment, so that examples in comments name no topic.
std::string WithoutComment(const std::string& sLine) {
    bool bInString = false;
    for (std::size_t i = 0; i < sLine.size(); ++i) {
        if (bInString && sLine[i] == '\\') {
            ++i;
        } else if (sLine[i] == '"') {
            bInString = !bInString;
        } else if (!bInString && sLine.compare(i, 2, "//") == 0) {
            return sLine.substr(0, i);
        }
    }
    return sLine;
}

// Page names of the topics the sources name as literals ("::/Units.htm" gives "Units.htm") and
// of those the soil pages build from their configuration.
std::set<std::string> TopicsNamedBySources() {
    std::set<std::string> topics;
    const std::regex topic(R"re("::/([^"/]+\.htm)")re");
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::istringstream lines(ReadFile(entry.path()));
        for (std::string sLine; std::getline(lines, sLine);) {
            const std::string sCode = WithoutComment(sLine);
            for (std::sregex_iterator it(sCode.begin(), sCode.end(), topic), end; it != end; ++it)
                topics.insert((*it)[1]);
        }
    }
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
    EXPECT_TRUE(fs::is_regular_file(kSourceDir / "help" / "index.htm")) << "the start page";
    for (const std::string& sTopic : topics)
        EXPECT_TRUE(fs::is_regular_file(kSourceDir / "help" / sTopic)) << sTopic;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist) {
    const std::regex link(R"re(\b(?:href|src)="([^"]*)")re");
    int nLinks = 0;
    for (const auto& entry : fs::directory_iterator(kSourceDir / "help")) {
        if (entry.path().extension() != ".htm")
            continue;
        const std::string sPage = ReadFile(entry.path());
        const std::string sName = entry.path().filename().string();
        for (std::sregex_iterator it(sPage.begin(), sPage.end(), link), end; it != end; ++it) {
            const std::string sLink = (*it)[1];
            ++nLinks;
            const std::size_t nHash = sLink.find('#');
            const std::string sFile = sLink.substr(0, nHash);
            // Pages link within the folder only: the help window follows nothing else.
            ASSERT_EQ(sFile.find_first_of(":/\\"), std::string::npos) << sName << ": " << sLink;
            const fs::path target = sFile.empty() ? entry.path() : kSourceDir / "help" / sFile;
            ASSERT_TRUE(fs::is_regular_file(target)) << sName << ": " << sLink;
            if (nHash == std::string::npos)
                continue;
            const std::string sAnchor = sLink.substr(nHash + 1);
            const std::string sTarget = ReadFile(target);
            EXPECT_TRUE(sTarget.find("name=\"" + sAnchor + "\"") != std::string::npos ||
                        sTarget.find("id=\"" + sAnchor + "\"") != std::string::npos)
                << sName << ": " << sLink;
        }
    }
    EXPECT_GT(nLinks, 0);
}

} // namespace
