#include "app/core/file/ProjectFile.h"

#include "app/core/file/FileTestSupport.h"
#include "app/core/file/ProjectFileBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <locale>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<CVeldoApp> NewProject() {
    return std::make_unique<CVeldoApp>();
}

template <class Src> std::string Build(Src&& src, const CVeldoApp& app, int layout, int version) {
    BuildProjectFile(src, app, layout, version);
    return src.Bytes();
}

// A file of the given layout with a made-up value in every element.
std::string GeneratedFile(unsigned seed, int layout, int version, bool junkReserved) {
    const auto scratch = NewProject();
    return Build(CGenerated(seed, junkReserved), *scratch, layout, version);
}

// Items of a project that a file of version `olderThan` does not hold, as bytes.
std::string ItemsNewerThan(const CVeldoApp& app, int olderThan) {
    CFromApp src;
    BuildProjectFile(src, app, 6, 6, olderThan);
    return src.Bytes();
}

TEST(ProjectFile, WritesTheDefaultProjectByteForByte) {
    const auto app = NewProject();
    const std::string bytes = ProjectFileBytes(*app);
    // 563,096 bytes of int32 and double items, 13 for the tag, 50 for the ten "SHOW" flags,
    // 121 empty strings and 7 x 9 for "Not Used".
    EXPECT_EQ(bytes.size(), 563343u);
    EXPECT_EQ(Hex(bytes.substr(0, 17)),
              "0C 55 70 64 61 74 65 20 23 31 38 2E 31 06 00 00 00 "); // "Update #18.1", 6
    // Tag 13, version 4, item 3 1, items 4-6 28, flags 50, snap 4, scale 8, 18 empty texts.
    EXPECT_EQ(Hex(bytes.substr(126, 4)), "FF FF FF FF "); // m_nGeometryType -1
    std::string notUsed;
    for (int i = 0; i < 7; ++i)
        notUsed += std::string("\x08Not Used");
    EXPECT_EQ(bytes.substr(bytes.size() - notUsed.size()), notUsed);
    EXPECT_EQ(bytes, Build(CFromApp(), *app, 6, 6));
}

TEST(ProjectFile, DefaultFileOfVersionZeroHasTheOriginalSize) {
    const auto app = NewProject();
    const std::string bytes = Build(CFromApp(), *app, 0, 0);
    // 479,836 bytes of int32 and double items and 130 strings (182 bytes).
    EXPECT_EQ(bytes.size(), 480018u);
    const auto read = NewProject();
    std::string error;
    EXPECT_TRUE(ReadProjectBytes(*read, bytes, error)) << error;
    EXPECT_EQ(ProjectFileBytes(*read), ProjectFileBytes(*app));
}

// Files of every version, their version number as stored, and the layout they are read with.
struct CVersionCase {
    int stored;
    int layout;
};
void PrintTo(const CVersionCase& c, std::ostream* os) {
    *os << "version " << c.stored << " read as " << c.layout;
}

class ProjectFileVersions : public testing::TestWithParam<CVersionCase> {};

TEST_P(ProjectFileVersions, ReadsItsItemsAndKeepsNewerMembers) {
    const auto [stored, layout] = GetParam();
    // The project open before: every stored member set apart by a version 6 file.
    const auto before = NewProject();
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*before, GeneratedFile(11, 6, 6, false), error)) << error;
    const auto app = NewProject();
    ASSERT_TRUE(ReadProjectBytes(*app, GeneratedFile(11, 6, 6, false), error)) << error;
    app->m_sFilePath = "/projects/open.2VL";
    app->m_dStressGrid[3][4][5] = 7.5;
    app->m_dStageUe[1][2][3][4] = -2.25;
    app->m_nSettleRunNodes = 3;

    // Reserved items carry other values than the writer's: they are read and ignored.
    const std::string file = GeneratedFile(29, layout, stored, true);
    ASSERT_TRUE(ReadProjectBytes(*app, file, error)) << error;

    // Every item of the version went into its members: written back from them, the file comes
    // out again (with the reserved items at their own values).
    EXPECT_EQ(Build(CFromApp(true), *app, layout, stored),
              GeneratedFile(29, layout, stored, false));
    // Items the version does not hold kept the open project's values.
    EXPECT_EQ(ItemsNewerThan(*app, layout), ItemsNewerThan(*before, layout));
    // Members that no file holds are untouched.
    EXPECT_EQ(app->m_sFilePath, "/projects/open.2VL");
    EXPECT_EQ(app->m_dStressGrid[3][4][5], 7.5);
    EXPECT_EQ(app->m_dStageUe[1][2][3][4], -2.25);
    EXPECT_EQ(app->m_nSettleRunNodes, 3);
    EXPECT_EQ(app->m_sUpdateLabel, "Update #18.1");
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, ProjectFileVersions,
                         testing::Values(CVersionCase{0, 0}, CVersionCase{1, 1}, CVersionCase{2, 2},
                                         CVersionCase{3, 3}, CVersionCase{4, 4}, CVersionCase{5, 5},
                                         CVersionCase{6, 6}, CVersionCase{7, 6},
                                         CVersionCase{1000, 6}, CVersionCase{-2, 0},
                                         CVersionCase{INT32_MIN, 0}));

TEST(ProjectFile, WriteReadWriteGivesTheSameBytes) {
    // Every stored member away from its default, texts with every byte value included.
    const auto app = NewProject();
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*app, GeneratedFile(5, 6, 6, false), error)) << error;
    const std::string written = ProjectFileBytes(*app);
    EXPECT_EQ(written, Build(CFromApp(), *app, 6, 6));
    EXPECT_NE(written, ProjectFileBytes(*NewProject()));

    const auto reopened = NewProject();
    ASSERT_TRUE(ReadProjectBytes(*reopened, written, error)) << error;
    EXPECT_EQ(ProjectFileBytes(*reopened), written);
    EXPECT_EQ(reopened->m_sFileUpdateLabel, "Update #18.1");
}

TEST(ProjectFile, OpeningDerivesTheFootingOrdersAndTheLargestLoad) {
    // Lower edges Y - B/2 of 2, 5 and 5 give the Y order 1, 2, 0 (largest first, the lower
    // index on ties); right edges X + L/2 of 7, 3 and 3 the X order 1, 2, 0.
    const auto saved = NewProject();
    saved->m_nGeometryType = 0;
    saved->m_nFootings = 3;
    const double y[] = {3.0, 6.0, 6.0}, b[] = {2.0, 2.0, 2.0};
    const double x[] = {6.0, 2.0, 2.0}, l[] = {2.0, 2.0, 2.0}, q[] = {-5.0, 40.0, 25.0};
    for (std::size_t i = 0; i < 3; ++i) {
        saved->m_dFootingY[i] = y[i];
        saved->m_dFootingB[i] = b[i];
        saved->m_dFootingX[i] = x[i];
        saved->m_dFootingL[i] = l[i];
        saved->m_dFootingQ[i] = q[i];
    }
    // What the project open before left.
    const auto app = NewProject();
    app->m_dMaxFootingLoad = 999.0;
    app->m_nFootingOrderY.fill(7);
    app->m_nFootingOrderX.fill(7);
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*app, ProjectFileBytes(*saved), error)) << error;
    EXPECT_EQ(app->m_dMaxFootingLoad, 40.0);
    EXPECT_EQ((std::vector<int>(app->m_nFootingOrderY.begin(), app->m_nFootingOrderY.begin() + 3)),
              (std::vector<int>{1, 2, 0}));
    EXPECT_EQ((std::vector<int>(app->m_nFootingOrderX.begin(), app->m_nFootingOrderX.begin() + 3)),
              (std::vector<int>{1, 2, 0}));
}

TEST(ProjectFile, IgnoresBytesAfterTheLastItem) {
    const auto source = NewProject();
    source->m_sProjectTitle = "Trailing";
    const auto app = NewProject();
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*app, ProjectFileBytes(*source) + "extra bytes", error)) << error;
    EXPECT_EQ(app->m_sProjectTitle, "Trailing");
}

// 12345 as "12,345", by the standard library's digit grouping.
std::string WithCommas(std::size_t n) {
    struct CThousands : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new CThousands));
    out << n;
    return out.str();
}

std::string Damaged(const std::string& subject, std::size_t byte, const std::string& why) {
    return "The project file is damaged: the " + subject + " data at byte " + WithCommas(byte) +
           " cannot be read (" + why + ").";
}

std::string DefaultFile() {
    return Build(CFromApp(), *NewProject(), 6, 6);
}

std::string DefaultWith(const std::function<void(CVeldoApp&)>& change) {
    const auto app = NewProject();
    change(*app);
    return Build(CFromApp(), *app, 6, 6);
}

std::string DefaultTruncatedAt(std::size_t size) {
    return DefaultFile().substr(0, size);
}

// The byte of a count changed in a default project, for the cases below that say kChangedCount:
// the first byte at which the file differs from the default project's file (each of those counts
// differs from its default in its lowest byte).
constexpr std::size_t kChangedCount = SIZE_MAX;

std::size_t FirstDifference(const std::string& a, const std::string& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

// A file that must be refused: how to make it from a default project, and what the message says:
// what the damaged item holds, where the faulty value begins and why it cannot be read.
struct CRefusalCase {
    const char* name;
    std::function<std::string()> file;
    const char* subject;
    std::size_t byte;
    const char* why;
};
void PrintTo(const CRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectFileRefusals : public testing::TestWithParam<CRefusalCase> {};

TEST_P(ProjectFileRefusals, RefusesNamingTheDamagedPartAndLeavesTheProjectAsItWas) {
    const CRefusalCase& c = GetParam();
    const auto app = NewProject();
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*app, GeneratedFile(3, 6, 6, false), error)) << error;
    const std::string before = Build(CFromApp(true), *app, 6, 6);

    error.clear();
    const std::string file = c.file();
    EXPECT_FALSE(ReadProjectBytes(*app, file, error));
    const std::size_t byte =
        c.byte == kChangedCount ? FirstDifference(file, DefaultFile()) : c.byte;
    EXPECT_EQ(error, Damaged(c.subject, byte, c.why));
    // The user never sees the name of a member of the data model.
    EXPECT_EQ(error.find("m_"), std::string::npos) << error;
    EXPECT_EQ(Build(CFromApp(true), *app, 6, 6), before);
}

// The default file holds, from byte 0: the tag (13 bytes), the version (4), item 3 (1), items
// 4-6 (7 int32), ten flags "SHOW" (50), the snap mode (4), the scale (8), 18 empty texts, then
// item 11 at byte 126, the 20 colours at 138, item 13 at 218, the water mode at 230, the number
// of footings at 234 and the 100 x 5 doubles of the footings from byte 238 to 4,237.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ProjectFileRefusals,
    testing::Values(
        CRefusalCase{"Empty", [] { return std::string(); }, "file header", 0, "the file is empty"},
        CRefusalCase{"InTheTag", [] { return DefaultTruncatedAt(5); }, "file header", 0,
                     "a text claims 12 characters, but the file has only 4 bytes left"},
        CRefusalCase{"InTheVersion", [] { return DefaultTruncatedAt(15); }, "file header", 13,
                     "the file ends too soon, after 15 bytes"},
        CRefusalCase{"BeforeItem3", [] { return DefaultTruncatedAt(17); }, "units and settings", 17,
                     "the file ends too soon, after 17 bytes"},
        CRefusalCase{"InGeometryType", [] { return DefaultTruncatedAt(128); }, "section geometry",
                     126, "the file ends too soon, after 128 bytes"},
        // Double 95 of the footings (the first of flat element 19) begins at 238 + 95 x 8.
        CRefusalCase{"InFootings", [] { return DefaultTruncatedAt(1000); }, "footings", 998,
                     "the file ends too soon, after 1,000 bytes"},
        // Item 45 takes bytes 140,360 to 370,359 of the default file: the file stops before its
        // double 19,955, the first of the five of flat element 3,991 = (34, 81).
        CRefusalCase{"InBoundaries", [] { return DefaultTruncatedAt(300000); },
                     "foundation layer boundaries", 300000,
                     "the file ends too soon, after 300,000 bytes"},
        // The last of the 563,343 bytes is the last of the seven texts "Not Used" (9 bytes each).
        CRefusalCase{"InLastText", [] { return DefaultTruncatedAt(563342); }, "reserved data",
                     563334, "a text claims 8 characters, but the file has only 7 bytes left"},
        CRefusalCase{"TextPastTheEnd",
                     [] {
                         // Item 3 claims 65,536 characters; 10 bytes follow.
                         return DefaultTruncatedAt(17) +
                                std::string("\xFF\xFF\xFF\x00\x00\x01\x00", 7) +
                                std::string(10, 'x');
                     },
                     "units and settings", 17,
                     "a text claims 65,536 characters, but the file has only 10 bytes left"},
        CRefusalCase{"WideTextPastTheEnd",
                     [] {
                         return DefaultTruncatedAt(17) + std::string("\xFF\xFE\xFF\x09", 4) +
                                std::string(17, 'x');
                     },
                     "units and settings", 17,
                     "a text claims 9 characters, but the file has only 17 bytes left"},
        CRefusalCase{"FoundationLayers51",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nFoundLayers = 51; }); },
                     "section geometry", 218,
                     "the number of foundation layers is 51, more than the 50 that Veldo can "
                     "hold"},
        CRefusalCase{"Footings101",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nFootings = 101; }); },
                     "footings", 234,
                     "the number of footings is 101, more than the 100 that Veldo can hold"},
        CRefusalCase{"PhreaticPoints115",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nPhreaticPoints = 115; }); },
                     "groundwater", kChangedCount,
                     "the number of phreatic-surface points is 115, more than the 114 that Veldo "
                     "can hold"},
        CRefusalCase{"FoundationMerged115",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nFoundMergedX = 115; }); },
                     "foundation layer boundaries", kChangedCount,
                     "the number of merged foundation abscissae is 115, more than the 114 that "
                     "Veldo can hold"},
        CRefusalCase{"SubLayers11",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nSubLayerCount[49] = 11; }); },
                     "foundation sub-layers", kChangedCount,
                     "the number of sub-layers of a layer is 11, more than the 10 that Veldo can "
                     "hold"},
        CRefusalCase{"Stages101",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nStages = 101; }); },
                     "staged construction", kChangedCount,
                     "the number of construction stages is 101, more than the 100 that Veldo can "
                     "hold"},
        CRefusalCase{"NodeCount51",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nNodeCount[3] = 51; }); },
                     "analysis nodes", kChangedCount,
                     "a node count of the stress run is 51, more than the 50 that Veldo can hold"},
        CRefusalCase{"BoundaryPoints115",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nFoundPtsWork[7] = 115; }); },
                     "foundation layer boundaries", kChangedCount,
                     "the number of points of a foundation boundary is 115, more than the 114 "
                     "that Veldo can hold"},
        CRefusalCase{"EmbankmentPoints101",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nEmbPtsSaved[19] = 101; }); },
                     "embankment layer boundaries", kChangedCount,
                     "the number of points of an embankment boundary is 101, more than the 100 "
                     "that Veldo can hold"},
        CRefusalCase{"PressureRows116",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nPressurePoints = 116; }); },
                     "groundwater", kChangedCount,
                     "the number of water-pressure rows is 116, more than the 115 that Veldo can "
                     "hold"},
        CRefusalCase{"UserUe0Points11",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nUserUe0Points[0] = 11; }); },
                     "initial excess pore pressures", kChangedCount,
                     "the number of user-defined initial excess pore pressures of a layer is 11, "
                     "more than the 10 that Veldo can hold"},
        CRefusalCase{"RefNodeBeyondBoundary",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nRefNode = 114; }); },
                     "foundation layer boundaries", kChangedCount,
                     "the reference node of the ground surface is 114, outside 0 to 113"},
        CRefusalCase{"RefNodeNegative",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nRefNode = -1; }); },
                     "foundation layer boundaries", kChangedCount,
                     "the reference node of the ground surface is -1, outside 0 to 113"},
        CRefusalCase{"RefNodeFarBelow",
                     [] { return DefaultWith([](CVeldoApp& a) { a.m_nRefNode = -123456; }); },
                     "foundation layer boundaries", kChangedCount,
                     "the reference node of the ground surface is -123,456, outside 0 to 113"}),
    [](const testing::TestParamInfo<CRefusalCase>& info) { return info.param.name; });

TEST(ProjectFile, RefusalOfAFileCutAnywhereNamesWhereTheDamageIsAndNoMember) {
    // Cuts spread over the whole default file, through every kind of item. No value of the
    // default file is longer than 9 bytes (the texts "Not Used"), so the value that the file
    // stops in begins at most 8 bytes before the cut.
    const std::string file = DefaultFile();
    const auto app = NewProject();
    for (std::size_t size = 4999; size < file.size(); size += 4999) {
        std::string error;
        ASSERT_FALSE(ReadProjectBytes(*app, file.substr(0, size), error)) << size;
        ASSERT_EQ(error.rfind("The project file is damaged: the ", 0), 0u) << error;
        const std::string at = " data at byte ";
        const std::size_t from = error.find(at);
        const std::size_t to = error.find(" cannot be read (");
        ASSERT_NE(from, std::string::npos) << error;
        ASSERT_NE(to, std::string::npos) << error;
        std::string digits = error.substr(from + at.size(), to - from - at.size());
        std::erase(digits, ',');
        const std::size_t byte = std::stoull(digits);
        EXPECT_LE(byte, size) << error;
        EXPECT_GE(byte + 8, size) << error;
        EXPECT_TRUE(error.ends_with(").")) << error;
        EXPECT_EQ(error.find("m_"), std::string::npos) << error;
    }
}

// Counts at and below the bottom of their range come from genuine files and open.
struct CAcceptedCase {
    const char* name;
    std::function<void(CVeldoApp&)> change;
};
void PrintTo(const CAcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectFileAcceptedCounts : public testing::TestWithParam<CAcceptedCase> {};

TEST_P(ProjectFileAcceptedCounts, Opens) {
    const auto source = NewProject();
    GetParam().change(*source);
    const std::string file = Build(CFromApp(), *source, 6, 6);
    const auto app = NewProject();
    std::string error;
    ASSERT_TRUE(ReadProjectBytes(*app, file, error)) << error;
    EXPECT_EQ(ProjectFileBytes(*app), file);
}

INSTANTIATE_TEST_SUITE_P(
    LowCounts, ProjectFileAcceptedCounts,
    testing::Values(
        CAcceptedCase{"NoFootings", [](CVeldoApp& a) { a.m_nFootings = 0; }},
        CAcceptedCase{"NegativeFootings", [](CVeldoApp& a) { a.m_nGeomFootings = -3; }},
        CAcceptedCase{"NodeCountOne",
                      [](CVeldoApp& a) {
                          a.m_nNodeCount = {1, 1, 1, 1};
                      }},
        CAcceptedCase{"NoBoundaryPoints", [](CVeldoApp& a) { a.m_nFoundPtsSaved[0] = 0; }},
        CAcceptedCase{"CapacitiesReached",
                      [](CVeldoApp& a) {
                          a.m_nFoundLayers = 50, a.m_nFootings = 100, a.m_nPhreaticPoints = 114;
                          a.m_nFoundMergedX = 114, a.m_nSubLayerCount[0] = 10, a.m_nStages = 100;
                          a.m_nNodeCount[0] = 50, a.m_nPressurePoints = 115, a.m_nRefNode = 113;
                      }}),
    [](const testing::TestParamInfo<CAcceptedCase>& info) { return info.param.name; });

class ProjectFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        m_folder =
            std::filesystem::temp_directory_path() /
            ("veldo-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(ProjectFileOnDisk, SavesAndOpens) {
    const auto app = NewProject();
    app->m_sProjectTitle = "Embankment Ø 12 – Süd";
    app->m_dFoundZSaved[49][114] = 12.625;
    const auto path = m_folder / "project.2VL";
    std::string error;
    ASSERT_TRUE(WriteProjectFile(*app, path, error)) << error;
    EXPECT_EQ(FileBytes(path), ProjectFileBytes(*app));
    // Replacing an existing file works the same and leaves no temporary file behind.
    app->m_sProjectTitle = "Second";
    ASSERT_TRUE(WriteProjectFile(*app, path, error)) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);

    const auto read = NewProject();
    ASSERT_TRUE(ReadProjectFile(*read, path, error)) << error;
    EXPECT_EQ(read->m_sProjectTitle, "Second");
    EXPECT_EQ(read->m_dFoundZSaved[49][114], 12.625);
}

TEST_F(ProjectFileOnDisk, RefusesAMissingFileAndLeavesTheProject) {
    const auto app = NewProject();
    app->m_sProjectTitle = "Open";
    std::string error;
    // The caller shows the path; the message says why the file cannot be opened.
    EXPECT_FALSE(ReadProjectFile(*app, m_folder / "missing.2VL", error));
    EXPECT_EQ(error, "No such file or directory.");
    EXPECT_FALSE(ReadProjectFile(*app, m_folder, error));
    EXPECT_EQ(error, "Is a directory.");
    EXPECT_EQ(app->m_sProjectTitle, "Open");
    EXPECT_EQ(app->m_sFileUpdateLabel, "***");
}

TEST_F(ProjectFileOnDisk, RefusesATruncatedFileSayingWhereItIsDamaged) {
    const auto path = m_folder / "short.2VL";
    std::ofstream(path, std::ios::binary) << DefaultTruncatedAt(1000);
    const auto app = NewProject();
    app->m_nFootings = 7;
    std::string error;
    EXPECT_FALSE(ReadProjectFile(*app, path, error));
    // Double 95 of the footings begins at byte 238 + 95 x 8 (see the refusal cases above).
    EXPECT_EQ(error, "The project file is damaged: the footings data at byte 998 cannot be read "
                     "(the file ends too soon, after 1,000 bytes).");
    EXPECT_EQ(app->m_nFootings, 7);
}

} // namespace
