// A foundation soil in use without points (Error No.1003): the check names the first such soil,
// and every run over the foundation soils refuses a project that has one, in each kind of
// project, while the same project with the soil's points is computed.
#include "app/core/InputChecks.h"
#include "app/core/InputDataMenu.h"
#include "app/core/UnitFactors.h"
#include "foundation/core/FoundationSession.h"
#include "support/NumberedMessages.h"
#include "support/ProjectBuilder.h"
#include "support/RunMutation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace run_mutation;

CCheckMessage SoilUndefined(int nSoil) {
    return NumberedMessage(CAppMessage::FoundationSoilUndefined, {nSoil});
}

TEST(UndefinedFoundationSoil, TheFirstSoilInUseWithoutPointsIsNamed) {
    struct CCase {
        int nFoundLayers;
        std::vector<std::pair<int, int>> counts; // (soil, 0-based; its committed point count)
        std::optional<CCheckMessage> expected;
    };
    const CCase cases[] = {
        {3, {}, std::nullopt},
        {3, {{1, 0}, {2, 0}}, SoilUndefined(2)},
        {3, {{2, 0}}, SoilUndefined(3)},
        {2, {{2, 0}}, std::nullopt}, // soil 3 is not in use
        {50, {{49, 0}}, SoilUndefined(50)},
        {2, {{0, -1}}, SoilUndefined(1)}, // a damaged file's count
        {2, {{1, 1}}, std::nullopt},      // one point is a level boundary
    };
    for (const CCase& c : cases) {
        const auto app = NewProject();
        app->m_nFoundLayers = c.nFoundLayers;
        for (const auto& [nSoil, nCount] : c.counts)
            app->m_nFoundPtsSaved[static_cast<std::size_t>(nSoil)] = nCount;
        EXPECT_EQ(UndefinedFoundationSoilFault(*app), c.expected)
            << c.nFoundLayers << " soils, first changed " << c.counts.size();
    }
}

// What the user does: in the sheet of soils 1 to 20 soil 2's table keeps nSoil2Points of its 5
// points (0: every point deleted, its working row left at the elevation dLeftZ when given), the
// sheet's OK, then the input-data menu's OK.
void EditSoil2(CVeldoApp& app, int nSoil2Points, std::optional<double> dLeftZ) {
    CFoundationSession session(app, CFoundationSheet::Soils01To20);
    session.Open();
    app.m_nFoundPtsWork[1] = nSoil2Points;
    if (dLeftZ)
        app.m_dFoundZWork[1].fill(*dLeftZ);
    const double f = session.m_dUnitWeightFactor;
    const CFoundSoilPageFields first{0, app.m_dFoundUnitWeight[0] * f, app.m_dFoundPoisson[0], "",
                                     0};
    const CFoundSoilPageFields second{1, app.m_dFoundUnitWeight[1] * f, app.m_dFoundPoisson[1], "",
                                      0};
    const CFoundSoilPageFields* others[] = {&second};
    session.Commit(first, app.m_nRefNode, others);

    const CInputCounts counts{app.m_nFoundLayers, app.m_nEmbankLayers, app.m_nFootings};
    const double dLengthFactor = UnitFactorsOf(app.m_nUnits).m_dLengthFactor;
    // The menu shows its checks' messages and is confirmed all the same.
    CheckSectionOnEnter(app, counts, app.m_bComplexGeometry, dLengthFactor);
    ConfirmInputData(app, counts, dLengthFactor);
}

TEST(UndefinedFoundationSoil, EveryRunRefusesASoilInUseWithoutPoints) {
    struct CCase {
        CBase eBase;
        int nSoil2Points;
        std::optional<double> dLeftZ;
    };
    // Soil 2 is the top of the base under 1 m of clay in every project. Its emptied row holds
    // what the table left: the elevation of its first point (99 m), 0 m (the run that took it
    // computed 100 m of clay) or 150 m, above the ground; none of them is a boundary.
    const CCase cases[] = {
        {CBase::Footings, 5, std::nullopt},
        {CBase::Footings, 0, std::nullopt},
        {CBase::Embankment2D, 5, std::nullopt},
        {CBase::Embankment2D, 0, std::nullopt},
        {CBase::Embankment2D, 0, 0.0},
        {CBase::Embankment3D, 5, std::nullopt},
        {CBase::Embankment3D, 0, 0.0},
        {CBase::SubLayers, 5, std::nullopt},
        {CBase::SubLayers, 0, std::nullopt},
        {CBase::Drains, 5, std::nullopt},
        {CBase::Drains, 0, 0.0},
        {CBase::Drains, 0, 150.0},
    };
    for (const CCase& c : cases) {
        const std::string sCase = "base " + std::to_string(static_cast<int>(c.eBase)) + ", " +
                                  std::to_string(c.nSoil2Points) + " points";
        const auto outcomes = RunAll([&] {
            auto app = MakeBase(c.eBase);
            EditSoil2(*app, c.nSoil2Points, c.dLeftZ);
            return app;
        });
        for (const COutcome& o : outcomes) {
            if (o.sRun == "drain input")
                continue; // the drain dialogs' own values only, no soil
            if (c.nSoil2Points > 0) {
                EXPECT_FALSE(o.bRefused) << sCase << ": " << o.sRun << " refused "
                                         << (o.message ? ShownLine(*o.message) : "");
                EXPECT_TRUE(o.bFinite) << sCase << ": " << o.sRun;
            } else {
                EXPECT_EQ(o.message, SoilUndefined(2)) << sCase << ": " << o.sRun;
            }
        }
    }
}

} // namespace
