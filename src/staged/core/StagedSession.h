#pragma once
// Staged construction at one vertical section: the embankment is placed in stages, stage s
// loading embankment layers 1 to m_nTopLoadLayer + 1 and then consolidating for its days. For
// each stage the session computes the ultimate one-dimensional consolidation settlement of
// every consolidating foundation layer under the stage's load (slices as in the settlement
// run, ConsolidationStrain.h), the excess pore pressure at eleven times of the stage by
// Terzaghi's one-dimensional consolidation on the explicit finite-difference grid of
// ConsolidationGrid.h, the undrained strength gained (StrengthGain.h), the settlement reached,
// and, with vertical drains, the radial and combined degrees (DrainFactors.h). Without drains
// the excess pressure left at the end of a stage is carried into the next one; with drains
// only the load the stage adds starts consolidating.
//
// The object is the stage state of the staged-construction dialog (members keep its names):
// the dialog writes the loading layers, the days and the section into it, calls
// OnCalculateStage and OnNextStep, and reads the captions and results back. Results go into
// the project: m_dStageLayerSc, m_dStageUe, m_dStageUeArea, m_dStageUeAreaRef, m_dStageSc,
// m_dStageEndDays and the depth, step and strength arrays it shares with the time-rate run
// (m_nDepthPoints, m_dDepthZ/DSz/U0/Sigma0, m_dDeltaT, m_nTimeIterations, m_dSu).
//
// A stage is recorded only once it has been computed: a refused CALCULATE (a numbered message
// says why) leaves the stage count, the lists, the elapsed days and every result as they were.
// Each of the ten intervals of a stage lasts a tenth of its days exactly, so the stage ends,
// and the next one starts from its pressures, at the elapsed days the dialog shows.
//
// Stresses come from the stress source; elevations in m, stresses in kPa, times in days,
// degrees in %, section positions in display units (m_dLengthFactor converts them).

#include "app/core/FixedArrays.h"
#include "app/core/RunInterface.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/StressSource.h"
#include "staged/core/ConsolidationLayers.h"
#include "staged/core/TimeRateRun.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

// Deletes the project's loading history: no stages, every stage loading the first layer for
// 365 days.
void DeleteLoadingHistory(CVeldoApp& app);

// The session holds per-point working arrays (about 160 KB): construct it on the heap.
class CStagedSession {
public:
    enum class EStageOutcome {
        Computed,  // the stage is recorded and its results written
        Refused,   // nothing recorded or written; a message said why (none at the 50-stage limit)
        Restarted, // the stages before were of input changed since: back to the first (said)
    };
    enum class ENextStep {
        NextStage,    // the next stage is being defined (or the pending rerun of a stage)
        Rerun,        // a layer with drains fell short of complete consolidation: one step back
        NoMoreStages, // 50 stages are computed and none needs a rerun
        Restarted,    // the stages before were of input changed since: back to the first (said)
    };

    // Takes the loading history (days below 1 are offered as 365; the project keeps them), the unit
    // factor, the accuracy settings and the section from the project, and clears the staged
    // results of an earlier session.
    CStagedSession(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui);

    // Whether the stages computed so far belong to the input as it stands, so that the next one
    // may go on from them: none is computed, or the project holds the input of their run.
    bool StagesStand() const;

    // Section (display units) and view.
    int m_bRotated = 0;         // 0 X-Z view, 1 Y-Z view of the approximate 3D embankment
    double m_dSectionPos = 0.0; // X of the vertical in the X-Z view, its Y in the Y-Z view
    double m_dAtX = 0.0;        // X of the Y-Z view
    double m_dLengthFactor = 1.0;
    // Stress integration and the slice thickness (m, at least 0.1) of the settlement step.
    int m_nIncrements1 = 20;
    int m_nIncrements2 = 20;
    double m_dTolerance = 1e-6;
    double m_dSliceThickness = 10.0;

    // Takes the stress integration counts, tolerance and slice thickness from the project's
    // accuracy sliders (0..100), as on opening and after they were changed.
    void TakeAccuracy();

    // Stage state.
    int m_nStageCount = 0;   // stages computed; the stage being defined is one more
    int m_nTopLoadLayer = 0; // 0-based top embankment layer of the stage being defined
    int m_nPrevTopLoadLayer = 0;
    std::array<int, kHistoryStages> m_nStageTopLayerList{};
    std::array<double, kHistoryStages> m_dStageDaysList{};
    double m_dStageDaysEdit = 365.0;
    double m_dElapsedDays = 0.0;    // end of the last computed stage, from the start of stage 1
    double m_dStageStartDays = 0.0; // start of the last computed stage
    int m_bStageResults = 0;        // a stage has been computed
    int m_bRerun = 0;               // a rerun of stage m_nStageCount + 1 is pending

    // Working state and results of the last computed stage.
    CLayerTops m_dLayerTopAtSection{};
    double m_dFdDeltaZ = kStartDeltaZ;
    CFixedArray<double, kMaxFoundLayers, kDepthPoints> m_dPrevStageDSz{}; // kPa
    double m_dUeMax = kNoMaximum;
    double m_dSuMax = kNoMaximum;
    CFixedArray<double, kMaxFoundLayers> m_dUh{};           // %
    CFixedArray<double, kMaxFoundLayers> m_dUCombined{};    // %
    CFixedArray<double, kMaxFoundLayers> m_dScAtStageEnd{}; // display length units

    // Add Layer / Remove Layer: one loading layer more or less for the stage being defined;
    // refused (nothing changes) beyond the embankment's layers or below one layer.
    std::optional<CCheckMessage> AddLoadingLayer();
    std::optional<CCheckMessage> RemoveLoadingLayer();
    // OK: the computed stages become the project's loading history (m_nStageLayers,
    // m_dStageDays); m_nStages is raised to the stage count, never lowered.
    void RecordLoadingHistory() const;

    // CALCULATE: checks, computes and records stage m_nStageCount + 1. A stage goes on from the
    // ones before only while they stand; else the session starts again, with the loading history
    // of the project, and says so.
    EStageOutcome OnCalculateStage();
    // Next Step. With drains, a layer that has not reached m_dUaveComplete steps back one
    // stage for a rerun after fnShowPvdProblem (the dialog where the user may change that
    // value); pressing again while the rerun is pending defines the rerun stage. The stages
    // before must stand, as for CALCULATE.
    ENextStep OnNextStep(const std::function<void()>& fnShowPvdProblem);
    // Whether Next Step may be pressed after a computed stage.
    bool NextStepAvailable() const;
    // The stage the result dialogs show: the last computed, also while its rerun is pending.
    int ResultStage() const { return m_nStageCount + (m_bRerun == 1 ? 1 : 0); }

    // The analysed vertical (m): X and Y handed to the stress engine.
    double SectionX() const;
    double SectionY() const;
    // σ'p (kPa) at elevation z of layer nLayer from the effective overburden dSigmaO, with the
    // OCR or POP of the whole layer (also in the single-layer model).
    double ComputePreconsolidationStress(double z, int nLayer, double dSigmaO) const;

private:
    static constexpr double kNoMaximum = -10000000.0;

    // No stage computed: the loading lists from the project's history, the stage results of the
    // project cleared.
    void StartOver();
    // When the stages before do not stand: starts over, says why and drops their record.
    bool RestartedForChangedInput();

    // Cv (m2/day) of the layer in stage nStage (1-based).
    double StageCv(int nLayer, int nStage) const;
    CStressValues StressAt(double z) const;
    double StageSpacing() const;
    std::optional<CIntervalStepping> StageIntervalStepping(int nLayer, int nStage,
                                                           double dDays) const;
    std::optional<CCheckMessage> CheckStage(int nStage) const;
    std::optional<CCheckMessage> SliceSettlementAt(int nLayer, double z, double dThickness,
                                                   const CStressValues& stress,
                                                   double& dSettlement) const;
    // Where sub-layer boundaries cut the slice from dSliceTop down dThickness (m), its
    // settlement becomes the sum of its parts, each at its middle; else it stays as given.
    std::optional<CCheckMessage> SplitSliceSettlement(int nLayer, double dSliceTop,
                                                      double dThickness, double& dSettlement) const;
    std::optional<CCheckMessage>
    ComputeStageLayerSettlements(std::array<double, kMaxFoundLayers>& layerSc) const;
    void ComputeStageDepthProfile();
    void ComputeIntervalStepping(int nStage);
    void ComputeLayerIsochrones(int nStage, int nLayer);
    void ComputeAreasAndSettlements(int nStage);
    void ComputeStageConsolidationDegree(int nStage);
    int LayerShortOfCompleteConsolidation() const;

    CVeldoApp& m_app;
    const CStressSource& m_stress;
    CRunInterface& m_ui;
    CFixedArray<CIntervalStepping, kMaxFoundLayers, kIntervals> m_stepping{};
};
