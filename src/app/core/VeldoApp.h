#pragma once
// CVeldoApp: the project data model. One object, theApp, holds every input value, option and
// result of the open project for the whole run of the program; every subsystem reads and writes
// these members directly.
//
// All stored values are SI: lengths and elevations in m, stresses and pressures in kPa, unit
// weights in kN/m3, coefficients of consolidation in m2/day, times in days, angles in degrees.
// Dialogs convert to English units for display only (CUnitFactors).
//
// Members are listed in the order the project is laid out: application state and
// identification, problem definition and geometry, then inputs alternating with results. The
// constructor gives every member its default; ResetProjectData (File/New) gives them again.
// A few members have no default ("not set"): they start at zero and File/New leaves them alone.
//
// The object is large (the staged results alone are 88 MB, kept in a heap block); construct
// additional instances on the heap, never on the stack.

#include "app/core/AppDataFolder.h"
#include "app/core/FixedArrays.h"
#include "app/core/ResultRecord.h"

#include <array>
#include <string>

// Limits that size the data model.
inline constexpr int kMaxFoundLayers = 50;
inline constexpr int kMaxEmbankLayers = 20;
inline constexpr int kMaxFootings = 100;
inline constexpr int kFoundSlots = 115;   // slots per foundation boundary, merged list, water
inline constexpr int kEmbankPoints = 100; // points per embankment boundary and merged list
// The engines scan entries 0..99 of the merged foundation abscissae, whatever their count.
inline constexpr int kMergedScan = 100;
inline constexpr int kStressNodes = 50; // stress grid is kStressNodes x kStressNodes
inline constexpr int kSettleNodes = 50; // nodes along a settlement section
inline constexpr int kSubLayers = 10;
inline constexpr int kUserUe0Points = 10;
inline constexpr int kDepthPoints = 400; // depth points per consolidating layer
inline constexpr int kTimes = 11;        // tabulated times t0 to t10
inline constexpr int kHistoryStages = 100;
inline constexpr int kStagedResults = 50;
inline constexpr int kHistoryRows = 15;
inline constexpr int kColorSlots = 10;
inline constexpr int kStressComponents = 12;

// A new project's soil colour slots, palette codes (10..59): the foundation soils in browns,
// the embankment layers in the ten grays.
inline constexpr std::array<int, kColorSlots> kDefaultFoundColors{11, 15, 16, 17, 18,
                                                                  19, 15, 10, 13, 14};
inline constexpr std::array<int, kColorSlots> kDefaultEmbankColors{50, 51, 52, 53, 54,
                                                                   55, 56, 57, 58, 59};

class CVeldoApp {
public:
    CVeldoApp();
    CVeldoApp(const CVeldoApp&) = delete;
    CVeldoApp& operator=(const CVeldoApp&) = delete;

    // File/New: every member back to its default, except the start-up folder, the main-menu
    // pointer, the two update tags and the members that have no default. The data folder is
    // located and created again.
    void ResetProjectData();

    // ---- Section-geometry helpers and input checks (app/core) --------------------------------
    // Defined in app/core/SectionGeometry.cpp. They keep no state, show nothing and never fail;
    // lengths are in m unless said otherwise.

    // A picked coordinate (display units: ft in English units, m in SI) snapped to the grid
    // step of m_nSnapMode; halves go away from zero. Snap modes other than 0-2 snap nothing.
    double SnapCoordinate(double dValue) const;
    // dValue rounded to 1-4 decimals (any other count: 5), halves away from zero.
    static double RoundToDecimals(double dValue, int nDecimals);
    // Component 1 red, 2 green, 3 blue (0-255) of soil palette colour nCode (10-59); 0 for
    // any other component or code.
    static int SoilColorComponent(int nComponent, int nCode);
    // Elevation of the committed ground line (row 0 of the merged foundation grid) at x. End 1
    // stores it as m_dEmbZ1[nLayer], end 2 as m_dEmbZ2[nLayer]; then the layer's ground nodes
    // are marked.
    double GroundElevationAt(int nEnd, double x, int nLayer);
    // The same on the ground line being edited (row 0 of the working foundation polylines);
    // marks no nodes.
    double WorkingGroundElevationAt(int nEnd, double x, int nLayer);
    // Row nLayer of m_nEmbGroundNodeIndex: j where merged foundation entry j lies strictly
    // inside the layer's footprint (m_dEmbX1, m_dEmbX2), else -1; entries 0-99.
    void MarkGroundNodesUnderLayer(int nLayer);
    // Rebuild the merged embankment grid from the working polylines of the first
    // m_nGeomEmbankLayers layers. Returns the number of distinct abscissae found, which may
    // exceed the 100 that m_dEmbMergedX keeps.
    int MergeEmbankmentLayers();
    // Rebuild the merged foundation grid (entries 1 on) from the working polylines of the first
    // m_nGeomFoundationLayers soils and, with a phreatic surface, the water elevations on it.
    // Returns the length the list would have without its cap of 114 entries.
    int MergeFoundationLayers();
    // Elevation of the phreatic surface at x, interpolated on the merged foundation list; the
    // second argument is not used.
    double WaterTableElevationAt(double x, int nIgnored = 0) const;

    // ---- Stress engine (stress/core) ---------------------------------------------------------
    // (declarations of the stress engine go here)
    // Defined in stress/core/StressEngine.cpp on the re-entrant functions of StressEngine.h.
    // x, y, z in m; nIncX, nIncY 20..100; tolerance ends the mirrored Y integration of the
    // embankment engines (mode 0). Results in m_dStressResult (kPa).
    // All 12 entries: the stress state under all footings (mode and tolerance unused).
    void FootingStressAt(double x, double y, double z, int mode, int nIncX, int nIncY,
                         double tolerance);
    // All 12 entries: the stress state under the embankment; mode 0 the central section,
    // mode 1 the whole length of the approximate 3D embankment, Y measured from y.
    void EmbankmentStressAt(double x, double y, double z, int mode, int nIncX, int nIncY,
                            double tolerance);
    // Entries 0 (dσz of embankment layers 1..nLayers), 8 (σ0) and 9 (u) only.
    void EmbankmentStressForSettlement(double x, double y, double z, int mode, int nIncX, int nIncY,
                                       double tolerance, int nLayers);
    // Entries 0 (user-defined initial excess pore pressure), 8 and 9; only x and z are used.
    void InitialStressAt(double x, double y, double z, int mode, int nIncX, int nIncY,
                         double tolerance);
    // Mean surcharge (kPa) of embankment layers 1..nLayers over the strip x..x+hx.
    double SurchargeAtX(double x, double hx, int nLayers) const;
    // Mean surcharge (kPa) at X = x over Y from y to y+hy, with the end slopes of the
    // approximate 3D embankment.
    double SurchargeAtXY(double x, double y, double hy, int nLayers) const;
    // Elevation (m) of the upper boundary of embankment layer b (0-based) at x; m_dRefZ
    // outside the layer's ends.
    double LayerBoundaryAt(double x, int b) const;
    // Prescribed water pressure (kPa) at elevation z from the pressure table; 0 without rows.
    double WaterValueAt(double z) const;

    // ---- Application state, settings, identification ------------------------------------
    std::string m_sStartDir;   // current folder at program start
    std::string m_sAppDataDir; // per-user data folder, no trailing separator
    CAppDataFolderStatus m_eAppDataStatus = CAppDataFolderStatus::Ready; // shown by the shell
    std::string m_sHelpFilePath; // folder of the HTML help topics (set by the shell)
    int m_bHideDialogIds = 1;
    int m_bCaretUnitLabels = 0;
    std::string m_sUpdateLabel;     // program's update tag, first item of every saved file
    std::string m_sFileUpdateLabel; // update tag of the last file opened
    // Information-box flags: "SHOW" or "NOSHOW".
    std::string m_sShowWaitNote;
    std::string m_sShowReserved2;
    std::string m_sShowStagedHelp;
    std::string m_sShowHowToHelp;
    std::string m_sShowSimpleComplexHelp;
    std::string m_sShowCvNote;
    std::string m_sShowReserved7;
    std::string m_sShowMsPaintNote;
    std::string m_sShowLogoNote;
    std::string m_sShowReserved10;
    int m_nReserved1 = 0;
    int m_nReserved2 = 0;
    int m_nReserved3 = 0;
    int m_nReserved4 = 0;
    int m_nReserved5 = 0;
    int m_nReserved6 = 0;
    int m_bDocOpen = 0;
    std::string m_sFilePath;
    CFixedArray<int, 20> m_bPrintSection{}; // report sections chosen, [16]..[19] unused
    int m_bPrintBlackWhite = 0;
    int m_bPrintLogo = 0;
    int m_nUnits = 0;    // 0 SI, anything else English
    int m_nSnapMode = 0; // 0, 1, 2: snap steps 1, 0.5, 0.1 ft or 0.5, 0.1, 0.01 m
    double m_dSavedScale = 0.0;

    // Project identification (maximum lengths in characters).
    std::string m_sCompanyName;        // 100
    std::string m_sCompanyStreet;      // 100
    std::string m_sCompanyAddress3;    // 100
    std::string m_sCompanyCity;        // 30
    std::string m_sCompanyState;       // 20
    std::string m_sCompanyZip;         // 20
    std::string m_sCompanyCountry;     // 30
    std::string m_sProjectTitle;       // 40
    std::string m_sProjectNumber;      // 30
    std::string m_sProjectNumber2;     // 30
    std::string m_sCompanyPhone;       // 30
    std::string m_sCompanyFax;         // 30
    std::string m_sCompanyEmail;       // 70
    std::string m_sProjectDescription; // 400
    std::string m_sClient;             // 30
    std::string m_sStationNumber;      // 30
    std::string m_sDesignerName;       // 30
    std::string m_sProjectDate;        // 30
    std::string m_sLogoPath;

    // ---- Problem definition ----------------------------------------------------------------
    int m_nGeometryType = 0; // -1 none, 0 multiple footings, 1 2D, 2 approximate 3D
    int m_nGeometryReserved = 0;
    int m_bInputTouched = 0;
    CFixedArray<int, kColorSlots> m_nFoundColor{};  // palette codes 10..59
    CFixedArray<int, kColorSlots> m_nEmbankColor{}; // palette codes 10..59
    int m_nFoundLayers = 0;
    int m_nEmbankLayers = 0;
    int m_bComplexGeometry = 0;
    int m_nWaterMode = 0; // 0 phreatic surface, 1 prescribed water pressures
    int m_nFootings = 0;

    // Derived from the footings by the input-data menu's OK; not saved.
    double m_dMaxFootingLoad = 0.0;                    // kPa
    CFixedArray<int, kMaxFootings> m_nFootingOrderY{}; // by lower edge Y - B/2, largest first
    CFixedArray<int, kMaxFootings> m_nFootingOrderX{}; // by right edge X + L/2, smallest first

    // Simple geometry and the polylines generated from it.
    CFixedArray<double, kMaxFoundLayers> m_dFoundElevCL{}; // m
    CFixedArray<double, kMaxFoundLayers> m_dFoundPoisson{};
    CFixedArray<double, kMaxEmbankLayers> m_dEmbankCrest{}; // m
    double m_dEmbankWidth = 0.0;                            // m
    double m_dEmbankSlope = 0.0;                            // degrees
    double m_dCenterLineX = 0.0;                            // m
    CFixedArray<double, kFoundSlots> m_dSimpleSectionX{};   // m, [0] sentinel
    CFixedArray<double, kFoundSlots> m_dSimpleRunX{};       // reserved
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dSimpleFoundZ{};
    CFixedArray<double, kMaxEmbankLayers, kFoundSlots> m_dSimpleEmbankZ{};
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dSimpleRunFoundZ{};   // reserved
    CFixedArray<double, kMaxEmbankLayers, kFoundSlots> m_dSimpleRunEmbankZ{}; // reserved
    int m_nSimpleSectionFirst = 0;
    int m_nSimpleSectionLast = 0;
    int m_nSimpleRunFirst = 0; // reserved
    int m_nSimpleRunLast = 0;  // reserved

    // Layer properties.
    CFixedArray<double, kMaxFoundLayers> m_dFoundUnitWeight{}; // kN/m3
    CFixedArray<double, kMaxFoundLayers> m_dFoundReserved1{};
    CFixedArray<double, kMaxFoundLayers> m_dFoundReserved2{};
    CFixedArray<std::string, kMaxFoundLayers> m_sFoundDescription{}; // 50 characters
    CFixedArray<double, kMaxEmbankLayers> m_dEmbankUnitWeight{};     // kN/m3
    CFixedArray<double, kMaxEmbankLayers> m_dEmbankReserved1{};
    CFixedArray<double, kMaxEmbankLayers> m_dEmbankReserved2{};
    CFixedArray<std::string, kMaxEmbankLayers> m_sEmbankDescription{}; // 50 characters

    // Footings (analysis type 0).
    CFixedArray<double, kMaxFootings> m_dFootingL{}; // m, along X
    CFixedArray<double, kMaxFootings> m_dFootingB{}; // m, along Y
    CFixedArray<double, kMaxFootings> m_dFootingX{}; // m, centre
    CFixedArray<double, kMaxFootings> m_dFootingY{}; // m, centre
    CFixedArray<double, kMaxFootings> m_dFootingQ{}; // kPa

    // ---- Stress-run settings ---------------------------------------------------------------
    CFixedArray<double, 6> m_dStressDomain{}; // m: From X, To X, From Z, To Z, From Y, To Y
    int m_nNodeMode = 0; // 0 horizontal line, 1 vertical line, 2 single point, 3 grid
    CFixedArray<int, 4> m_nNodeCount{}; // horizontal line, vertical line, grid X, grid Z
    CFixedArray<int, 4> m_nAccuracy{};  // slider positions 0..100

    // ---- Water -------------------------------------------------------------------------------
    int m_bWaterPresent = 0;
    double m_dGammaWater = 0.0; // kN/m3
    int m_nPhreaticPoints = 0;
    int m_nPressurePoints = 0;
    CFixedArray<double, 10> m_dSimpleWaterX{};             // reserved, m
    CFixedArray<double, 10> m_dSimpleWaterZ{};             // reserved, m
    CFixedArray<double, kFoundSlots> m_dSimpleWaterZAtX{}; // reserved, m

    // ---- Foundation geometry -------------------------------------------------------------------
    int m_nRefNode = 0;
    int m_nFoundMergedX = 0; // entries 1..n of m_dFoundMergedX
    CFixedArray<int, kMaxFoundLayers> m_nFoundPtsSaved{};
    CFixedArray<int, kMaxFoundLayers> m_nFoundPtsWork{};
    int m_nGeomFoundationLayers = 0;
    int m_nGeomEmbankLayers = 0;
    int m_nGeomFootings = 0;
    double m_dDrawScale = 0.0;
    double m_dRefX = 0.0; // m
    double m_dRefZ = 0.0; // m
    double m_dGeomSpare1 = 0.0;
    double m_dGeomSpare2 = 0.0;
    CFixedArray<double, kFoundSlots> m_dFoundMergedX{};                     // m, 1-based
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dFoundXSaved{};     // m, 1-based
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dFoundXWork{};      // m, 0-based
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dFoundZAtMergedX{}; // m, row 0 ground
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dFoundZSaved{};     // m
    CFixedArray<double, kMaxFoundLayers, kFoundSlots> m_dFoundZWork{};      // m
    CFixedArray<double, kFoundSlots> m_dPhreaticX{};                        // m, 1-based
    CFixedArray<double, kFoundSlots> m_dPhreaticZ{};                        // m
    CFixedArray<double, kFoundSlots> m_dWaterZAtMergedX{};                  // m
    CFixedArray<double, kFoundSlots> m_dPressureZ{};                        // m, rows 0..n-1
    CFixedArray<double, kFoundSlots> m_dPressureU{};                        // kPa

    // ---- Embankment geometry -------------------------------------------------------------------
    int m_nEmbMergedX = 0; // entries 0..n-1 of m_dEmbMergedX
    CFixedArray<int, kMaxEmbankLayers> m_nEmbPtsSaved{};
    CFixedArray<int, kMaxEmbankLayers> m_nEmbPtsWork{};
    CFixedArray<double, kMaxEmbankLayers> m_dEmbX1{}; // m
    CFixedArray<double, kMaxEmbankLayers> m_dEmbX2{}; // m
    CFixedArray<double, kMaxEmbankLayers> m_dEmbZ1{}; // m
    CFixedArray<double, kMaxEmbankLayers> m_dEmbZ2{}; // m
    double m_dEmbCrestLengthY = 0.0;                  // m
    double m_dEmbEndSlopeAngle = 0.0;                 // degrees
    double m_dIsometricScale = 0.0;
    double m_dBirdEyeScale = 0.0;
    CFixedArray<double, kEmbankPoints> m_dEmbMergedX{};                      // m
    CFixedArray<double, kMaxEmbankLayers, kEmbankPoints> m_dEmbZAtMergedX{}; // m
    CFixedArray<double, kMaxEmbankLayers, kEmbankPoints> m_dEmbXWork{};      // m
    CFixedArray<double, kMaxEmbankLayers, kEmbankPoints> m_dEmbZWork{};      // m
    CFixedArray<double, kMaxEmbankLayers, kEmbankPoints> m_dEmbXSaved{};     // m
    CFixedArray<double, kMaxEmbankLayers, kEmbankPoints> m_dEmbZSaved{};     // m
    CFixedArray<int, kMaxEmbankLayers, kEmbankPoints> m_nEmbGroundNodeIndex{};

    // ---- Consolidation properties (per foundation layer j) ---------------------------------
    int m_nFdScheme = 0; // finite-difference parameter: 0 gives 1/2, 1 gives 1/6
    int m_bPreconsolidationByPop = 0;
    int m_bCvVaries = 0;
    int m_bE0NotGiven = 0;
    CFixedArray<int, kMaxFoundLayers> m_bLayerConsolidates{};
    CFixedArray<int, kMaxFoundLayers> m_bLayerOverConsolidated{};
    CFixedArray<double, kMaxFoundLayers> m_dOcr{};
    CFixedArray<double, kMaxFoundLayers> m_dPopTop{};    // kPa
    CFixedArray<double, kMaxFoundLayers> m_dPopBottom{}; // kPa
    CFixedArray<double, kMaxFoundLayers> m_dCc{};
    CFixedArray<double, kMaxFoundLayers> m_dCr{};
    CFixedArray<double, kMaxFoundLayers> m_dE0{};
    CFixedArray<double, kMaxFoundLayers> m_dCv{};    // m2/day
    CFixedArray<int, kMaxFoundLayers> m_nDrainage{}; // 0 both faces, 1 top only, 2 bottom only
    CFixedArray<double, kMaxFoundLayers, kTimes> m_dCvAtTime{};             // m2/day
    CFixedArray<double, kMaxFoundLayers, kHistoryStages> m_dCvStageTable{}; // m2/day, [j][s-1]

    // ---- Analysed section of the settlement runs -------------------------------------------
    double m_dSettleFromX = 0.0; // m
    double m_dSettleToX = 0.0;   // m
    int m_nSettlePointsX = 0;
    double m_dSettleFromY = 0.0; // m
    double m_dSettleToY = 0.0;   // m
    int m_nSettlePointsY = 0;
    double m_dSectionX = 0.0; // m, X of the Y-Z section
    double m_dSectionY = 0.0; // m, Y of the X-Z section

    // ---- Stress results ----------------------------------------------------------------------
    CFixedArray<double, kStressComponents, kStressNodes, kStressNodes> m_dStressGrid{}; // kPa

    // ---- One-dimensional settlement results ------------------------------------------------
    CFixedArray<double, kSettleNodes> m_dNodeSc{};                   // m
    CFixedArray<double, kSettleNodes> m_dNodeX{};                    // m
    CFixedArray<double, kSettleNodes> m_dNodeY{};                    // m
    CFixedArray<double, kSettleNodes> m_dNodeZ{};                    // m
    CFixedArray<double, kMaxFoundLayers, kSettleNodes> m_dLayerSc{}; // m, [layer][node]
    CFixedArray<double, kMaxFoundLayers> m_dLayerScUserUe{};         // m

    // ---- Time-rate arrays (layer j, time k, depth point p) ----------------------------------
    CHeapArray<double, kMaxFoundLayers, kTimes, kDepthPoints> m_dUe;     // kPa
    CFixedArray<double, kMaxFoundLayers, kDepthPoints> m_dDepthDSz{};    // kPa
    CFixedArray<double, kMaxFoundLayers, kDepthPoints> m_dDepthZ{};      // m
    CFixedArray<double, kMaxFoundLayers, kDepthPoints> m_dDepthU0{};     // kPa
    CFixedArray<double, kMaxFoundLayers, kDepthPoints> m_dDepthSigma0{}; // kPa
    CFixedArray<double, kMaxFoundLayers, kTimes> m_dUeArea{};            // kPa m

    // The stress state at one point: dSz, dSx, dSy, Txy, Tyz, Tzx, max shear X-Z, max shear
    // Y-Z, total overburden, pore pressure, two copies of the overburden. kPa.
    CFixedArray<double, kStressComponents> m_dStressResult{};

    // ---- Time-rate inputs ----------------------------------------------------------------------
    double m_dTimeRateDays = 0.0; // days
    double m_dTimeRateU = 0.0;    // %
    int m_nUe0Source = 0;         // 0 from the stress increase, 1 user-defined

    CFixedArray<int, kMaxFoundLayers + 1> m_nDepthPoints{};
    CFixedArray<int, kMaxFoundLayers + 1, kTimes> m_nTimeIterations{};
    CFixedArray<double, kMaxFoundLayers + 1, kTimes> m_dDeltaT{}; // days

    // User-defined initial excess pore pressures (layer j, point i).
    CFixedArray<int, kMaxFoundLayers> m_nUserUe0Points{};
    CFixedArray<double, kMaxFoundLayers, kUserUe0Points> m_dUserUe0ZH{};
    CFixedArray<double, kMaxFoundLayers, kUserUe0Points> m_dUserUe0{}; // kPa

    // Loading history of staged construction (stage i).
    CFixedArray<int, kHistoryStages> m_nStageLayers{};
    CFixedArray<double, kHistoryStages> m_dStageDays{}; // days
    int m_nStages = 0;

    // ---- Staged-construction results (stage s at row s - 1 unless said) ---------------------
    CFixedArray<double, kMaxFoundLayers> m_dStageLayerSc{};                        // m
    CFixedArray<double, kStagedResults + 1, kMaxFoundLayers> m_dStageEndDays{};    // days, [s]
    CFixedArray<double, kStagedResults, kMaxFoundLayers> m_dStageUeAreaRef{};      // kPa m
    CFixedArray<double, kStagedResults, kMaxFoundLayers> m_dStageSc{};             // m
    CFixedArray<double, kStagedResults, kMaxFoundLayers, kTimes> m_dStageUeArea{}; // kPa m
    CHeapArray<double, kStagedResults, kMaxFoundLayers, kTimes, kDepthPoints> m_dStageUe; // kPa

    // ---- Computations requested; sub-layers of the single inhomogeneous layer --------------
    int m_bCalcConsolidation = 0;
    int m_nConsolLayerModel = 0;   // 0 independent layers, 1 one inhomogeneous layer
    int m_nInhomogeneousLayer = 0; // 1-based, -1 none
    CFixedArray<int, kMaxFoundLayers> m_nSubLayerCount{};
    CFixedArray<int, kMaxFoundLayers, kSubLayers> m_nSubLayerOverConsolidated{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerCc{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerCr{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerE0{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerCv{}; // m2/day
    CFixedArray<int, kMaxFoundLayers, kSubLayers> m_nSubLayerPercent{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerOcr{};
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerPopTop{};    // kPa
    CFixedArray<double, kMaxFoundLayers, kSubLayers> m_dSubLayerPopBottom{}; // kPa
    CFixedArray<double, kSubLayers + 1> m_dSubLayerBoundaryZ{};              // m

    // ---- Shear strength ------------------------------------------------------------------------
    int m_bCalcShearStrength = 0;
    CFixedArray<double, kMaxFoundLayers> m_dShearS{};
    CFixedArray<double, kMaxFoundLayers> m_dShearM{};
    CHeapArray<double, kMaxFoundLayers, kTimes, kDepthPoints> m_dSu; // kPa

    // ---- Prefabricated vertical drains -------------------------------------------------------
    int m_bCalcPvd = 0;
    double m_dUaveComplete = 0.0; // %
    CFixedArray<int, kMaxFoundLayers> m_nPvdLayerReserved{};
    CFixedArray<int, kMaxFoundLayers> m_bPvdInstalled{};
    CFixedArray<double, kMaxFoundLayers> m_dCh{}; // m2/day
    int m_nPvdPattern = 0;                        // 0 square, 1 triangular
    double m_dPvdSpacingSquare = 0.0;             // m
    double m_dPvdSpacingTriangle = 0.0;           // m
    double m_dPvdInfluenceDiameter = 0.0;         // m
    int m_bDwComputed = 0;
    int m_nDwMethod = 0;
    double m_dDwEntered = 0.0;      // m
    double m_dDrainWidth = 0.0;     // m
    double m_dDrainThickness = 0.0; // m
    double m_dDw = 0.0;             // m
    double m_dFn = 0.0;
    int m_bFsVisited = 0;
    int m_nFsMethod = 0;
    double m_dFsEntered = 0.0;
    double m_dKhOverKs = 0.0;
    double m_dMandrelDiameter = 0.0; // m
    double m_dDsOverDm = 0.0;
    double m_dSmearDiameterShown = 0.0; // display units
    double m_dFsSmearShown = 0.0;
    double m_dFs = 0.0;
    int m_bFrVisited = 0;
    int m_nFrMethod = 0;
    double m_dFrFraction = 0.0;
    double m_dKh = 0.0;           // m/day
    double m_dQw = 0.0;           // m3/day
    double m_dFrCoefOneWay = 0.0; // 1/m2
    double m_dFrCoefTwoWay = 0.0; // 1/m2

    // ---- Creep -------------------------------------------------------------------------------
    int m_bCalcCreep = 0;
    double m_dCreepT2T1 = 0.0;
    CFixedArray<double, kMaxFoundLayers> m_dCalphaOverCc{};
    CFixedArray<double, kMaxFoundLayers> m_dCreepSs{}; // m
    CFixedArray<double, kMaxFoundLayers> m_dCreepH{};  // m
    double m_dCreepTotal = 0.0;                        // m

    // ---- Immediate settlement ----------------------------------------------------------------
    int m_bCalcElastic = 0;
    CFixedArray<double, kMaxFoundLayers> m_dYoungModulus{}; // kPa
    CFixedArray<double, kMaxFoundLayers> m_dElasticSpare1{};
    CFixedArray<double, kMaxFoundLayers> m_dElasticSpare2{};
    CFixedArray<double, kSettleNodes, kMaxFoundLayers>
        m_dElasticLayerSettlement{};                                     // m, [node][layer]
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerSc{}; // m
    // m; [node][layer], [node][m_nFoundLayers] the bottom of the lowest layer (-1,000,000)
    CFixedArray<double, kSettleNodes, kMaxFoundLayers + 1> m_dNodeLayerTopZ{};
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerSigmaOTop{};    // kPa
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerSigmaPTop{};    // kPa
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerSigmaOBottom{}; // kPa
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerSigmaPBottom{}; // kPa
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerDSzTop{};       // kPa
    CFixedArray<double, kSettleNodes, kMaxFoundLayers> m_dNodeLayerDSzBottom{};    // kPa
    double m_dElasticHi = 0.0;                                                     // m
    CFixedArray<double, kSettleNodes> m_dElasticNodeX{};                           // m
    CFixedArray<double, kSettleNodes> m_dElasticNodeY{};                           // m
    CFixedArray<double, kSettleNodes> m_dElasticNodeHi{};                          // m
    CFixedArray<double, kSettleNodes> m_dElasticNodeGroundZ{};                     // m

    // ---- Run histories, 15 rows each --------------------------------------------------------
    CFixedArray<double, kHistoryRows> m_dSettleHistX{};      // m
    CFixedArray<double, kHistoryRows> m_dSettleHistY{};      // m
    CFixedArray<double, kHistoryRows> m_dSettleHistSc{};     // m
    CFixedArray<double, kHistoryRows> m_dSettleHistDays{};   // days
    CFixedArray<double, kHistoryRows> m_dSettleHistActual{}; // m
    CFixedArray<double, kHistoryRows> m_dSettleHistUave{};   // %
    CFixedArray<std::string, kHistoryRows> m_sSettleHistDesc{};
    CFixedArray<double, kHistoryRows> m_dStageHistX{};      // m
    CFixedArray<double, kHistoryRows> m_dStageHistY{};      // m
    CFixedArray<double, kHistoryRows> m_dStageHistSc{};     // m
    CFixedArray<double, kHistoryRows> m_dStageHistDays{};   // days
    CFixedArray<double, kHistoryRows> m_dStageHistActual{}; // m
    CFixedArray<double, kHistoryRows> m_dStageHistUave{};   // %
    CFixedArray<std::string, kHistoryRows> m_sStageHistDesc{};

    // ---- Last-run summaries --------------------------------------------------------------------
    double m_dTimeRateResultDays = 0.0; // days
    double m_dTimeRateResultUave = 0.0; // %
    // Combined degree of consolidation of each layer at the end of the last time rate's period, %.
    CFixedArray<double, kMaxFoundLayers> m_dTimeRateLayerU{};
    int m_nElasticNodes = 0;
    int m_nSettleRunNodes = 0; // nodes of the last one-dimensional run, whose m_dNode... hold it

    // ---- The input each kind of result was computed from (ResultInput.h) ---------------------
    CFixedArray<CResultRecord, kResultKinds> m_resultRecords{};

    // Every result back to its default: the project file keeps none, so a project opened starts
    // with none rather than those of the project open before.
    void ClearResults();

private:
    void LocateAppDataFolder();
    void SetDefaults();
};

// The one project of the program.
extern CVeldoApp theApp;
