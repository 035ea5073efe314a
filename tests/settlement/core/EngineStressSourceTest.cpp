// The settlement run on the real stress engine. The expected settlement sums the slices of the
// Clay-4 walk with ΔσZ under the centre of a 200 m square from the closed-form Boussinesq
// rectangle (four corner solutions of 100 m x 100 m, python3): 0.6360383 m.
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/StressSource.h"
#include "support/Clay4.h"
#include "support/RecordingRunInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Clay-4 on the data model: ground 100, clay 100-96 (γ 18), sand below (γ 20), water at 100.
std::unique_ptr<CVeldoApp> MakeClay4Project() {
    auto app = std::make_unique<CVeldoApp>();
    SetClay4Ground(*app);
    return app;
}

TEST(EngineStressSource, SettlesClayFourUnderALargeFooting) {
    auto app = MakeClay4Project();
    CVeldoApp& a = *app;
    SetClay4Footing(a);
    const CEngineStressSource stress(a);
    CRecordingRunInterface ui;
    const CConsolidationOutcome out =
        CConsolidationRun(a, stress, ui).Run(Clay4SectionAt(a, 100.0));
    ASSERT_EQ(out.eEnd, CRunEnd::Completed);
    EXPECT_NEAR(a.m_dNodeSc[0], 0.6360383180216747, 0.005 * 0.6360383180216747);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][1], 96.0);
    // The run left the engine's shared result slot alone.
    EXPECT_EQ(a.m_dStressResult, (CStressValues{}));
}

TEST(EngineStressSource, PassesTheEngineValuesThrough) {
    auto app = MakeClay4Project();
    CVeldoApp& a = *app;
    a.m_nGeometryType = 0;
    a.m_nFootings = 1;
    a.m_dFootingL[0] = a.m_dFootingB[0] = 10.0;
    a.m_dFootingQ[0] = 100.0;
    const CEngineStressSource stress(a);
    const CStressValues footing = stress.FootingStressAt(1.0, 2.0, 97.0, 1, 20, 20, 1e-6);
    EXPECT_EQ(footing, FootingStress(a, 1.0, 2.0, 97.0, {1, 20, 20, 1e-6}));
    EXPECT_NEAR(footing[kStressOverburden], 18.0 * 3.0, 1e-9);
    EXPECT_NEAR(footing[kStressPorePressure], 9.81 * 3.0, 1e-9);
    EXPECT_EQ(stress.GetBoundaryElevation(30.0, 1), 96.0);
    const CStressValues initial = stress.InitialStressAt(1.0, 0.0, 94.0, 0, 20, 20, 1e-6);
    EXPECT_NEAR(initial[kStressOverburden], 18.0 * 4.0 + 20.0 * 2.0, 1e-9);
}

} // namespace
