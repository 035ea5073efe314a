// The INF files of the data folder: lines in Windows-1252 with CR LF, each field cut to its
// length and never spilled into the next.
#include "app/core/file/InfFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class InfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("veldo-inf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Write(const std::string& bytes) {
        const auto path = m_dir / "COMPANY.INF";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    std::filesystem::path m_dir;
};

TEST_F(InfFiles, ReadsLinesOfEitherEndAndLeavesMissingLinesEmpty) {
    const auto path = Write("Quarn Ltd\r\nMain Street 1\nSuite 4\r\n");
    const auto lines = ReadInfLines(path, kCompanyFieldChars);
    ASSERT_TRUE(lines);
    const std::vector<std::string> expected{
        "Quarn Ltd", "Main Street 1", "Suite 4", "", "", "", "", "", "", ""};
    EXPECT_EQ(*lines, expected);
}

TEST_F(InfFiles, CutsAnOverLongLineWithoutSpillingIntoTheNextField) {
    // Line 1 has 300 characters, line 4 (city, 30 at most) has 31 and ends the file without a
    // line end.
    const auto path = Write(std::string(300, 'N') + "\r\nStreet\r\n\r\n" + std::string(31, 'C'));
    const auto lines = ReadInfLines(path, kCompanyFieldChars);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], std::string(100, 'N'));
    EXPECT_EQ((*lines)[1], "Street");
    EXPECT_EQ((*lines)[2], "");
    EXPECT_EQ((*lines)[3], std::string(30, 'C'));
    EXPECT_EQ((*lines)[4], "");
}

TEST_F(InfFiles, WritesCp1252WithCrLfAndReadsFullLengthFieldsBack) {
    std::array<std::string, 10> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = std::string(static_cast<std::size_t>(kCompanyFieldChars[i]) - 1,
                                static_cast<char>('a' + i)) +
                    "\xC3\xA9"; // é, one byte on disk: the field is at its full length
    }
    fields[9].clear(); // an empty field is an empty line
    const auto path = m_dir / "COMPANY.INF";
    ASSERT_TRUE(WriteInfLines(path, fields));
    std::string expected;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        expected += i == 9 ? "" : std::string(kCompanyFieldChars[i] - 1, 'a' + i) + "\xE9";
        expected += "\r\n";
    }
    EXPECT_EQ(Read(path), expected);
    const auto lines = ReadInfLines(path, kCompanyFieldChars);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(std::equal(lines->begin(), lines->end(), fields.begin()));
}

TEST_F(InfFiles, ReportsFilesThatCannotBeOpenedOrCreated) {
    EXPECT_FALSE(ReadInfLines(m_dir / "DES_NAME.INF", std::array{kDesignerNameChars}));
    const std::array<std::string, 1> line{"x"};
    EXPECT_FALSE(WriteInfLines(m_dir / "missing" / "DES_NAME.INF", line));
}

} // namespace
