// The soil colour rows: names and codes, the colour files and the palette's hit test.
#include "app/core/SoilColors.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each code from 10 to 59 names one family and shade. For example, 33 = 10 + 10 × 2 + 4 − 1 gives
// Red4. Codes outside that range, such as 9, 60 and 0, give no name.
TEST(SoilColors, NamesFollowFamilyAndShade) {
    // code = 10 + 10 x family + shade - 1, families Brown, Green, Red, Blue, Gray.
    const struct {
        int nCode;
        const char* sName;
    } cases[] = {{10, "Brown1"}, {19, "Brown10"}, {20, "Green1"}, {33, "Red4"}, {45, "Blue6"},
                 {59, "Gray10"}, {9, ""},         {60, ""},       {0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorNameOfCode(c.nCode), c.sName) << c.nCode;
        // Only codes that have a name are converted back, so the test checks the round trip from
        // name to code.
        if (*c.sName) {
            EXPECT_EQ(ColorCodeOfName(c.sName), c.nCode) << c.sName;
        }
    }
    // Names must match exactly, including case, and a shade stops at 10. Any other name gives code
    // 0.
    EXPECT_EQ(ColorCodeOfName("brown1"), 0);
    EXPECT_EQ(ColorCodeOfName("Brown11"), 0);
    EXPECT_EQ(ColorCodeOfName(""), 0);
}

TEST(SoilColors, CodesOutsideThePaletteLeaveTheirRows) {
    CColorRowNames rows;
    rows.fill("Red1");
    // Codes 0, 60, 9 and −1 fall outside the palette, so their rows keep the Red1 they were filled
    // with. Code 12 becomes Brown3, since 10 + 0 + 3 − 1 = 12.
    SetColorRowsFromCodes(rows, {12, 0, 60, 9, 59, -1, 10, 0, 0, 0});
    EXPECT_EQ(rows[0], "Brown3");
    EXPECT_EQ(rows[1], "Red1");
    EXPECT_EQ(rows[2], "Red1");
    EXPECT_EQ(rows[4], "Gray10");
    EXPECT_EQ(rows[6], "Brown1");
    // A name that is not in the palette turns into code 0 for its row.
    rows[1] = "Purple";
    EXPECT_EQ(ColorCodesOfRows(rows)[1], 0);
}

// Each test gets its own folder under the temporary directory, named after the test. The folder is
// cleared before the test and removed after it, so no test sees another test's colour files.
class ColorFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("veldo-colors-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the bytes as given, line ends included, into the foundation set's colour file and
    // returns that path for ReadColorFile.
    std::filesystem::path Write(const std::string& bytes) {
        const auto path = ColorFilePath(m_dir.string(), CColorSet::Foundation);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path m_dir;
};

// Lines fill the rows in order. Once the lines run out, the last value read fills every remaining
// row, and an empty file leaves all rows unchanged.
TEST_F(ColorFiles, ReadLinesGiveTheirRowsAndRepeatTheLastValue) {
    const CColorRowNames start = DefaultColorRows(CColorSet::Foundation);
    const struct {
        const char* sBytes;
        std::array<const char*, kColorSlots> expected; // nullptr: the row as it was
    } cases[] = {
        {"12\n33\n45",
         {"Brown3", "Red4", "Blue6", "Blue6", "Blue6", "Blue6", "Blue6", "Blue6", "Blue6",
          "Blue6"}},
        {"", {}},
        {"abc\r\n20\r\n",
         {nullptr, "Green1", "Green1", "Green1", "Green1", "Green1", "Green1", "Green1", "Green1",
          "Green1"}},
        // Leading blanks and a sign are read, trailing text ends the number; 0 and 60 are no
        // colours, and a line without a number repeats the previous value.
        {"  41 kPa\r\n0\r\n60\r\nx\r\n+22\r\n-\r\n59\r\n10\r\n11\r\n12\r\n13\r\n",
         {"Blue2", nullptr, nullptr, nullptr, "Green3", "Green3", "Gray10", "Brown1", "Brown2",
          "Brown3"}},
    };
    // Every case starts from the foundation defaults, so a null entry in the expected rows means
    // the default row.
    for (const auto& c : cases) {
        CColorRowNames rows = start;
        ASSERT_TRUE(ReadColorFile(Write(c.sBytes), rows)) << c.sBytes;
        for (int k = 0; k < kColorSlots; ++k)
            EXPECT_EQ(rows[k], c.expected[k] ? c.expected[k] : start[k]) << c.sBytes << k;
    }
}

// A file that cannot be opened makes ReadColorFile return false, and the rows stay as they were.
TEST_F(ColorFiles, MissingFileIsReportedAndChangesNoRow) {
    CColorRowNames rows = DefaultColorRows(CColorSet::Embankment);
    EXPECT_FALSE(ReadColorFile(m_dir / "ColorEmb.INF", rows));
    EXPECT_EQ(rows, DefaultColorRows(CColorSet::Embankment));
}

TEST_F(ColorFiles, DefaultsAreWrittenAsTenCodeLines) {
    const auto path = ColorFilePath(m_dir.string(), CColorSet::Foundation);
    EXPECT_EQ(path.filename(), "ColorFnd.INF");
    ASSERT_TRUE(WriteColorFile(path, DefaultColorRows(CColorSet::Foundation)));
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "11\r\n15\r\n16\r\n17\r\n18\r\n19\r\n15\r\n10\r\n13\r\n14\r\n");

    const auto embank = ColorFilePath(m_dir.string(), CColorSet::Embankment);
    EXPECT_EQ(embank.filename(), "ColorEmb.INF");
    // Only row 3 gets a name here, so it is the only non-zero code written to the file.
    CColorRowNames rows;
    rows[3] = "Red7";
    ASSERT_TRUE(WriteColorFile(embank, rows));
    CColorRowNames back = DefaultColorRows(CColorSet::Embankment);
    ASSERT_TRUE(ReadColorFile(embank, back));
    // Rows without a colour were written as 0 and keep what they had.
    EXPECT_EQ(back[0], "Gray1");
    EXPECT_EQ(back[3], "Red7");
    EXPECT_EQ(back[4], "Gray5");
}

// The write fails and returns false; the missing folder is not created.
TEST_F(ColorFiles, WriteIntoMissingFolderFails) {
    EXPECT_FALSE(
        WriteColorFile(m_dir / "absent" / "ColorFnd.INF", DefaultColorRows(CColorSet::Foundation)));
}

// A cell counts its right and bottom edges but not its left and top. So x 427 and y 24 give 0,
// while 427.5 and 24.5 give Brown1. y 62 falls in the second shade (11), x 477 falls in the gap
// before Green, and y 394.5 lies past the last row.
TEST(PaletteGeometry, HitTestTakesRightAndBottomEdgesOfEachCell) {
    // Client 700 x 500: Brown spans 427 < x <= 475.3, the first shade row 24 < y <= 61 (pitch
    // 37), Green starts after 479.5.
    const CPaletteGeometry geometry{700, 500};
    const struct {
        double x, y;
        int nCode;
    } cases[] = {{450, 60, 10},  {450, 62, 11},     {477, 40, 0},    {427, 40, 0},
                 {427.5, 24, 0}, {427.5, 24.5, 10}, {475.2, 61, 10}, {480, 61.5, 21},
                 {900, 60, 0},   {640, 394, 59},    {640, 394.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(geometry.CodeAt(c.x, c.y), c.nCode) << c.x << ", " << c.y;
}

// Bounds come back as left, top, right and bottom with fractions dropped, so 96.15 becomes 96 and
// 475.3 becomes 475.
TEST(PaletteGeometry, SwatchesLeaveAGapUnderEachShade) {
    const CPaletteGeometry geometry{700, 500};
    // Brown2: x 427..475, y 24 + 37 = 61 .. 24 + 1.95 x 37 = 96.15.
    EXPECT_EQ(geometry.SwatchBounds(0, 1), (std::array<int, 4>{427, 61, 475, 96}));
    // Row 4 of the dialog: 0.31 h .. 0.37 h.
    EXPECT_EQ(geometry.RowSwatchBounds(3), (std::array<int, 4>{196, 155, 266, 185}));
}

} // namespace
