#include "app/core/VeldoApp.h"

#include "app/core/ProjectModes.h"

#include <filesystem>
#include <system_error>

CVeldoApp theApp;

CVeldoApp::CVeldoApp() {
    // Strings start empty and arrays zero (member initialisers); then the construction order:
    // flags, start folder, data folder, update tags and information flags, everything else.
    std::error_code ec;
    m_sStartDir = std::filesystem::current_path(ec).string();
    SetDefaults();
    ClearResults();
    m_sUpdateLabel = "Update #18.1";
    m_sFileUpdateLabel = "***";
}

void CVeldoApp::ResetProjectData() {
    // Keeps m_sStartDir and the two update tags.
    SetDefaults();
    ClearResults();
}

void CVeldoApp::LocateAppDataFolder() {
    m_eAppDataStatus = GetAppDataFolder(m_sAppDataDir);
}

void CVeldoApp::SetDefaults() {
    m_bHideDialogIds = 1;
    m_bCaretUnitLabels = 0;
    LocateAppDataFolder();
    for (auto* flag : {&m_sShowWaitNote, &m_sShowReserved2, &m_sShowStagedHelp, &m_sShowHowToHelp,
                       &m_sShowSimpleComplexHelp, &m_sShowCvNote, &m_sShowReserved7,
                       &m_sShowMsPaintNote, &m_sShowLogoNote, &m_sShowReserved10})
        *flag = "SHOW";

    // Application state, settings, identification.
    m_nReserved1 = m_nReserved2 = m_nReserved3 = m_nReserved4 = m_nReserved5 = m_nReserved6 = 0;
    m_bDocOpen = 1;
    m_sFilePath.clear();
    m_bPrintSection.fill(1);
    m_bPrintBlackWhite = 0;
    m_bPrintLogo = 0;
    m_nUnits = 1;
    m_nSnapMode = 1;
    m_dSavedScale = 1.0;
    for (auto* text : {&m_sCompanyName, &m_sCompanyStreet, &m_sCompanyAddress3, &m_sCompanyCity,
                       &m_sCompanyState, &m_sCompanyZip, &m_sCompanyCountry, &m_sProjectTitle,
                       &m_sProjectNumber, &m_sProjectNumber2, &m_sCompanyPhone, &m_sCompanyFax,
                       &m_sCompanyEmail, &m_sProjectDescription, &m_sClient, &m_sStationNumber,
                       &m_sDesignerName, &m_sProjectDate, &m_sLogoPath})
        text->clear();

    // Problem definition.
    m_nGeometryType = kGeometryNone;
    m_nGeometryReserved = -1;
    m_bInputTouched = 0;
    m_nFoundColor = kDefaultFoundColors;
    m_nEmbankColor = kDefaultEmbankColors;
    m_nFoundLayers = 2;
    m_nEmbankLayers = 2;
    m_bComplexGeometry = 1;
    m_nWaterMode = kWaterPhreatic;
    m_nFootings = 1;
    m_dMaxFootingLoad = 0.0;
    m_nFootingOrderY.fill(0);
    m_nFootingOrderX.fill(0);

    // Simple geometry.
    for (int i = 0; i < kMaxFoundLayers; ++i) {
        m_dFoundElevCL[i] = 100.0 - i;
        m_dSimpleFoundZ[i].fill(100.0 - i);
    }
    m_dFoundPoisson.fill(0.3);
    for (int i = 0; i < kMaxEmbankLayers; ++i)
        m_dEmbankCrest[i] = 101.0 + i;
    m_dEmbankWidth = 10.0;
    m_dEmbankSlope = 30.0;
    m_dCenterLineX = 100.0;
    m_dSimpleSectionX[0] = -10000.0;
    for (int j = 1; j < kFoundSlots; ++j)
        m_dSimpleSectionX[j] = 80.0 + 10.0 * j;
    m_dSimpleRunX.fill(0.0);
    FillAll(m_dSimpleEmbankZ, 100.0);
    FillAll(m_dSimpleRunFoundZ, 0.0);
    FillAll(m_dSimpleRunEmbankZ, 0.0);
    m_nSimpleSectionFirst = 1;
    m_nSimpleSectionLast = 4;
    m_nSimpleRunFirst = 1;
    m_nSimpleRunLast = 4;

    // Layer properties.
    m_dFoundUnitWeight.fill(20.0);
    m_dFoundReserved1.fill(28.0);
    m_dFoundReserved2.fill(0.0);
    FillAll(m_sFoundDescription, std::string());
    m_dEmbankUnitWeight.fill(20.0);
    m_dEmbankReserved1.fill(28.0);
    m_dEmbankReserved2.fill(0.0);
    FillAll(m_sEmbankDescription, std::string());

    // Footings.
    m_dFootingL.fill(1.0);
    m_dFootingB.fill(1.0);
    m_dFootingX.fill(100.0);
    m_dFootingY.fill(1.0);
    m_dFootingQ.fill(1.0);

    // Stress-run settings.
    m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
    m_nNodeMode = kNodesHorizontalLine;
    m_nNodeCount.fill(5);
    m_nAccuracy = {0, 0, 0, 91};

    // Water.
    m_bWaterPresent = 0;
    m_dGammaWater = 9.81;
    m_nPhreaticPoints = 5;
    m_nPressurePoints = 1;
    m_dSimpleWaterX = {100, 105, 108, 109, 110, 110, 110, 110, 110, 110};
    m_dSimpleWaterZ = {100, 101, 102.5, 104, 104, 104, 104, 104, 104, 104};
    m_dSimpleWaterZAtX.fill(-1000000.0);

    // Foundation geometry. Slot 0 of the phreatic arrays has no default: the water editor sets it.
    m_nRefNode = 2;
    m_nFoundMergedX = 5;
    m_nFoundPtsSaved.fill(5);
    m_nFoundPtsWork.fill(5);
    m_nGeomFoundationLayers = 2;
    m_nGeomEmbankLayers = 2;
    m_nGeomFootings = 1;
    m_dDrawScale = 1.0;
    m_dRefX = 100.0;
    m_dRefZ = 100.0;
    m_dGeomSpare1 = 100.0;
    m_dGeomSpare2 = 100.0;
    // The one water-pressure row of a new project is the row the water-pressure editor's DEFAULT
    // gives, no pressure at the ground's elevation, rather than one at Z = 0, 100 m below it.
    m_dPressureZ.fill(m_dRefZ);
    m_dPressureU.fill(0.0);
    // The merged abscissae lie between their sentinel and the padding as the soil editors commit
    // them, so that their first commit of the new project's soils leaves them as they are.
    m_dFoundMergedX[0] = -100000.0;
    for (int j = 1; j < kFoundSlots; ++j) {
        m_dFoundMergedX[j] = 85.0 + 5.0 * j;
        m_dPhreaticX[j] = 85.0 + 5.0 * j;
        m_dPhreaticZ[j] = 90.0;
        m_dWaterZAtMergedX[j] = 90.0;
    }
    for (int i = 0; i < kMaxFoundLayers; ++i) {
        // The working points 0, 1, ... are the committed points 1, 2, ... (slot 0 of a committed
        // list is its sentinel), as a soil editor copies them when it opens: the input-data menu
        // merges the same section from either.
        for (int j = 0; j < kFoundSlots; ++j) {
            m_dFoundXSaved[i][j] = 85.0 + 5.0 * j;
            m_dFoundXWork[i][j] = 90.0 + 5.0 * j;
        }
        m_dFoundZAtMergedX[i].fill(100.0 - i);
        m_dFoundZSaved[i].fill(100.0 - i);
        m_dFoundZWork[i].fill(100.0 - i);
    }

    // Embankment geometry.
    m_nEmbMergedX = 2;
    m_nEmbPtsSaved.fill(2);
    m_nEmbPtsWork.fill(2);
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        m_dEmbX1[i] = 95.0 - i;
        m_dEmbX2[i] = 105.0 + i;
        for (int j = 0; j < kEmbankPoints; ++j) {
            m_dEmbXWork[i][j] = 99.0 + 2.0 * j;
            m_dEmbXSaved[i][j] = 99.0 + 2.0 * j;
        }
        m_dEmbZAtMergedX[i].fill(102.0 + i);
        m_dEmbZWork[i].fill(102.0 + i);
        m_dEmbZSaved[i].fill(102.0 + i);
    }
    m_dEmbCrestLengthY = 20.0;
    m_dEmbEndSlopeAngle = 45.0;
    m_dIsometricScale = 1.0;
    m_dBirdEyeScale = 0.05;
    for (int j = 0; j < kEmbankPoints; ++j)
        m_dEmbMergedX[j] = 99.0 + 2.0 * j;
    FillAll(m_nEmbGroundNodeIndex, -1);
    // A new embankment stands on its ground in every view from the start, as the embankment
    // editor leaves it: its ends at the ground's elevation, the ground nodes under it marked.
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        GroundElevationAt(1, m_dEmbX1[i], i);
        GroundElevationAt(2, m_dEmbX2[i], i);
    }

    // Consolidation properties.
    m_nFdScheme = 0;
    m_bPreconsolidationByPop = 0;
    m_bCvVaries = 0;
    m_bE0NotGiven = 0;
    m_bLayerConsolidates.fill(0);
    m_bLayerConsolidates[0] = 1;
    m_bLayerConsolidates[2] = 1;
    m_bLayerOverConsolidated.fill(0);
    m_bLayerOverConsolidated[1] = 1;
    m_dOcr.fill(1.0);
    m_dPopTop.fill(0.0);
    m_dPopBottom.fill(0.0);
    m_dCc.fill(0.6);
    m_dCr.fill(0.07);
    m_dE0.fill(0.7);
    m_dCv.fill(0.02);
    m_nDrainage.fill(0);
    FillAll(m_dCvAtTime, 0.02);
    FillAll(m_dCvStageTable, 0.02);

    // Analysed section.
    m_dSettleFromX = 95.0;
    m_dSettleToX = 105.0;
    m_nSettlePointsX = 5;
    m_dSettleFromY = -5.0;
    m_dSettleToY = 5.0;
    m_nSettlePointsY = 5;
    m_dSectionX = 100.0;
    m_dSectionY = 0.0;

    // Time-rate inputs.
    m_dTimeRateDays = 100.0;
    m_dTimeRateU = 80.0;
    m_nUe0Source = 0;
    m_nUserUe0Points.fill(1);
    FillAll(m_dUserUe0ZH, 0.5);
    FillAll(m_dUserUe0, 0.0);

    // Loading history.
    m_nStageLayers.fill(0);
    m_dStageDays.fill(365.0);
    m_nStages = 0;

    // Computations requested and sub-layers.
    m_bCalcConsolidation = 1;
    m_nConsolLayerModel = 0;
    m_nInhomogeneousLayer = -1;
    m_nSubLayerCount.fill(2);
    FillAll(m_nSubLayerOverConsolidated, 0);
    FillAll(m_dSubLayerCc, 0.6);
    FillAll(m_dSubLayerCr, 0.07);
    FillAll(m_dSubLayerE0, 0.7);
    FillAll(m_dSubLayerCv, 0.02);
    FillAll(m_nSubLayerPercent, 10);
    FillAll(m_dSubLayerOcr, 1.0);
    FillAll(m_dSubLayerPopTop, 0.0);
    FillAll(m_dSubLayerPopBottom, 0.0);

    // Shear strength.
    m_bCalcShearStrength = 0;
    m_dShearS.fill(0.25);
    m_dShearM.fill(0.8);

    // Vertical drains.
    m_bCalcPvd = 0;
    m_dUaveComplete = 99.0;
    m_nPvdLayerReserved.fill(0);
    m_bPvdInstalled.fill(0);
    m_dCh.fill(0.02);
    m_nPvdPattern = 0;
    m_dPvdSpacingSquare = 2.0;
    m_dPvdSpacingTriangle = 2.0;
    m_dPvdInfluenceDiameter = 0.0;
    m_bDwComputed = 0;
    m_nDwMethod = 0;
    m_dDwEntered = 0.05;
    m_dDrainWidth = 0.1;
    m_dDrainThickness = 0.004;
    m_dDw = 0.0;
    m_dFn = 0.0;
    m_bFsVisited = 0;
    m_nFsMethod = 0;
    m_dFsEntered = 1.5;
    m_dKhOverKs = 2.0;
    m_dMandrelDiameter = 0.07;
    m_dDsOverDm = 5.0;
    m_dSmearDiameterShown = 0.0;
    m_dFsSmearShown = 0.0;
    m_dFs = 0.0;
    m_bFrVisited = 0;
    m_nFrMethod = 0;
    m_dFrFraction = 0.05;
    m_dKh = 0.0001;
    m_dQw = 0.3;
    m_dFrCoefOneWay = 0.0;
    m_dFrCoefTwoWay = 0.0;

    // Creep and immediate-settlement inputs.
    m_bCalcCreep = 0;
    m_dCreepT2T1 = 10.0;
    m_dCalphaOverCc.fill(0.05);
    m_bCalcElastic = 0;
    m_dYoungModulus.fill(5000.0);
    m_dElasticHi = -100.0;

    // The results kept in the project file.
    m_dCreepSs.fill(0.03);
    for (auto* column :
         {&m_dSettleHistX, &m_dSettleHistY, &m_dSettleHistSc, &m_dSettleHistDays,
          &m_dSettleHistActual, &m_dSettleHistUave, &m_dStageHistX, &m_dStageHistY, &m_dStageHistSc,
          &m_dStageHistDays, &m_dStageHistActual, &m_dStageHistUave})
        column->fill(0.0);
    FillAll(m_sSettleHistDesc, std::string());
    FillAll(m_sStageHistDesc, std::string());
}

void CVeldoApp::ClearResults() {
    FillAll(m_dStressGrid, 0.0);
    for (auto* nodes : {&m_dNodeSc, &m_dNodeX, &m_dNodeY, &m_dNodeZ})
        nodes->fill(0.0);
    FillAll(m_dLayerSc, 0.0);
    m_dLayerScUserUe.fill(0.0);
    m_dUe.Clear();
    for (auto* depth : {&m_dDepthDSz, &m_dDepthZ, &m_dDepthU0, &m_dDepthSigma0})
        FillAll(*depth, 0.0);
    FillAll(m_dUeArea, 0.0);
    m_dStressResult.fill(0.0);
    m_nDepthPoints.fill(1);
    FillAll(m_nTimeIterations, 0);
    FillAll(m_dDeltaT, 0.0);
    m_dStageLayerSc.fill(0.0);
    FillAll(m_dStageEndDays, 0.0);
    for (auto* staged : {&m_dStageUeAreaRef, &m_dStageSc})
        FillAll(*staged, 0.0);
    FillAll(m_dStageUeArea, 0.0);
    m_dStageUe.Clear();
    m_dSubLayerBoundaryZ.fill(0.0);
    m_dSu.Clear();
    m_dCreepH.fill(0.0);
    m_dCreepTotal = 0.0;
    m_dElasticSpare1.fill(0.0);
    m_dElasticSpare2.fill(0.0);
    FillAll(m_dNodeLayerTopZ, 0.0);
    for (auto* table : {&m_dElasticLayerSettlement, &m_dNodeLayerSc, &m_dNodeLayerSigmaOTop,
                        &m_dNodeLayerSigmaPTop, &m_dNodeLayerSigmaOBottom,
                        &m_dNodeLayerSigmaPBottom, &m_dNodeLayerDSzTop, &m_dNodeLayerDSzBottom})
        FillAll(*table, 0.0);
    for (auto* nodes :
         {&m_dElasticNodeX, &m_dElasticNodeY, &m_dElasticNodeHi, &m_dElasticNodeGroundZ})
        nodes->fill(0.0);
    m_dTimeRateResultDays = 0.0;
    m_dTimeRateResultUave = 0.0;
    m_dTimeRateLayerU.fill(0.0);
    m_nElasticNodes = 1;
    m_nSettleRunNodes = 0;
    m_resultRecords.fill(CResultRecord{});
}
