// The time-rate run on the real stress engine, with the initial excess pressure given by the
// user as one point (Z/H 0.5, 50 kPa), which the engine holds for the whole layer. Expected
// values as in the fake-source tests: hand calculation and an independent transcription of the
// scheme (python3).
#include "app/core/VeldoApp.h"
#include "settlement/core/StressSource.h"
#include "staged/core/TimeRateRun.h"
#include "support/Clay4.h"
#include "support/RecordingRunInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TimeRateEngine, Clay4WithOneUserDefinedPressurePoint) {
    auto app = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *app;
    SetClay4TimeRate(a);

    const CEngineStressSource stress(a);
    CRecordingRunInterface ui;
    const auto pRun = MakeClay4TimeRate(a, stress, ui);
    CTimeRateRun& run = *pRun;
    ASSERT_EQ(run.ComputeTimeRateAtPoint(run.PointX(), run.PointY()),
              CTimeRateRun::EOutcome::Completed);
    ASSERT_TRUE(run.ComputeUserUe0Settlement());
    ASSERT_TRUE(run.ComputeLayerConsolidationDegree());
    EXPECT_TRUE(ui.m_messages.empty());

    ASSERT_EQ(a.m_nDepthPoints[0], 41);
    EXPECT_NEAR(a.m_dDepthSigma0[0][10], 18.0 * 1.0015, 1e-9);
    EXPECT_NEAR(a.m_dDepthU0[0][10], 9.81 * 1.0015, 1e-9);
    EXPECT_EQ(a.m_dDepthDSz[0][0], 50.0);
    EXPECT_EQ(a.m_dDepthDSz[0][40], 50.0);
    EXPECT_DOUBLE_EQ(a.m_dUeArea[0][0], 200.0);
    EXPECT_NEAR(100.0 - 100.0 * a.m_dUeArea[0][10] / a.m_dUeArea[0][0], 77.2706, 5e-5);
    EXPECT_NEAR(a.m_dLayerScUserUe[0], 0.636041, 5e-7);
    EXPECT_NEAR(run.m_dScAtTime[0], 0.491473, 5e-7); // 0.772706 * 0.636041
    // The run left the engine's shared result slot alone.
    EXPECT_EQ(a.m_dStressResult, (CStressValues{}));
}

} // namespace
