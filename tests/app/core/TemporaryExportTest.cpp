// The export mechanism shared by the letters A-K: file names, the frame, Windows-1252 bytes with
// CR LF line ends, whole replacement on every export, and a file that cannot be written.
#include "app/core/TemporaryExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for each test, removed afterwards.
class TemporaryExport : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / (std::string("veldo-export-") + pInfo->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST(TemporaryFileName, NamesBothKindsOfEveryLetter) {
    EXPECT_EQ(TemporaryFileName('A', CExportKind::Text), "TemporaryTextA.txt");
    EXPECT_EQ(TemporaryFileName('F', CExportKind::Spreadsheet), "TemporaryExcelF.xls");
    EXPECT_EQ(TemporaryFileName('K', CExportKind::Spreadsheet), "TemporaryExcelK.xls");
}

TEST(ExportFrame, LaysOutTitleRulesHeadingsUnitsThenRows) {
    const CExportFrame frame{
        {"    Title one", "    Title two"}, "  ===", "-----", {"heading 1", "heading 2"}, "  [m]"};
    const std::vector<std::string> expected = {
        "    Title one", "    Title two", "  ===", " ",     "-----", "heading 1",
        "heading 2",     "  [m]",         "-----", "row 1", "row 2",
    };
    EXPECT_EQ(FramedExport(frame, {"row 1", "row 2"}), expected);
    // Without rows the file is the frame alone.
    EXPECT_EQ(FramedExport(frame, {}),
              std::vector<std::string>(expected.begin(), expected.end() - 2));
}

TEST(ExportFrame, RulesAndRowNumbers) {
    EXPECT_EQ(RuleOf('-', 3), "---");
    EXPECT_EQ(SpreadsheetDashRule(3), "----------\t----------\t----------");
    const struct {
        int n;
        int nSpaces;
        const char* sExpected;
    } cases[] = {
        {1, 6, "      1"},  {9, 6, "      9"}, {10, 6, "     10"},
        {50, 6, "     50"}, {1, 3, "   1"},    {12, 3, "  12"}, // export A's narrower column
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberedRowStart(c.n, c.nSpaces), c.sExpected) << c.n;
    }
}

TEST(ExportBytes, WindowsCodePageAndCrLfAfterEveryLine) {
    EXPECT_EQ(ExportBytes({"[lb/ft \u00B2]", " ", ""}), "[lb/ft \xB2]\r\n \r\n\r\n");
    EXPECT_EQ(ExportBytes({}), "");
}

TEST_F(TemporaryExport, EachExportReplacesTheWholeFile) {
    fs::path path;
    std::string sReason;
    ASSERT_TRUE(WriteTemporaryFile(m_folder.string(), 'G', CExportKind::Text,
                                   {"first line", "second line"}, path, sReason))
        << sReason;
    EXPECT_EQ(path, m_folder / "TemporaryTextG.txt");
    ASSERT_TRUE(
        WriteTemporaryFile(m_folder.string(), 'G', CExportKind::Text, {"short"}, path, sReason));
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    ASSERT_TRUE(
        WriteTemporaryFile(m_folder.string(), 'G', CExportKind::Text, {"short"}, path, sReason));
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    // Nothing else is left in the folder: no temporary file, no file of the other kind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(TemporaryExport, AFolderThatCannotTakeTheFileLeavesNothingAndSaysWhy) {
    fs::path path;
    std::string sReason;
    const fs::path missing = m_folder / "gone";
    EXPECT_FALSE(
        WriteTemporaryFile(missing.string(), 'F', CExportKind::Spreadsheet, {"x"}, path, sReason));
    EXPECT_EQ(path, missing / "TemporaryExcelF.xls");
    EXPECT_EQ(sReason, "No such file or directory");
    EXPECT_FALSE(fs::exists(missing));

    // A folder where the file belongs is not replaced.
    fs::create_directories(m_folder / "TemporaryTextF.txt");
    EXPECT_FALSE(
        WriteTemporaryFile(m_folder.string(), 'F', CExportKind::Text, {"x"}, path, sReason));
    EXPECT_EQ(sReason, "it is a folder");

    EXPECT_FALSE(WriteTemporaryFile("", 'F', CExportKind::Text, {"x"}, path, sReason));
    EXPECT_EQ(sReason, "the per-user data folder could not be located");
}

} // namespace
