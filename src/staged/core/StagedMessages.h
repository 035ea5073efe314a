#pragma once
// The numbered messages of staged construction, the time-rate run, the drain calculators and
// the strength-gain input (NumberedMessage.h tells the shape). Layer, sub-layer and time numbers
// are 1-based as the user sees them (time numbers 0 to 10).

#include "app/core/NumberedMessage.h"

enum class CStagedMessage {
    // ---- Stages and their loading layers
    TooFewLoadingLayers,           // Error No.1201: no layer left to load
    TooManyLoadingLayers,          // Error No.1202: Add Layer with every layer loaded
    FewerLayersThanPreviousStage,  // Error No.1203
    NoLayerAddedWithDrains,        // Error No.1203: with drains a stage must add a layer
    LoadingLayersBeyondEmbankment, // Error No.1204: more layers than the embankment has now
    StageDays,                     // "Error": stage days outside 0 to 1,000,000
    StagesOfChangedInput,          // "Error": the stages computed were of input changed since
    // ---- Time rate
    LowestLayerConsolidates, // Error No.2003: a consolidating lowest layer has no bottom
    Ch,                      // Error No.1900: ch of foundation layer # (int) below 0
    Days,                    // Error No.2004: the assessed period not above 0 days
    TimeStep,                // Error No.2005: no time step for foundation layer # (int)
    PeriodLimit,             // Error No.2007, capacity caption: target (double, %) not reached
                             // within 1,000,000 days
    // ---- Drains
    DrainDiameter,           // Error No.1305: dw never computed or not above 0
    InfluenceDiameterMetric, // Error No.1301: D below 0.15 m, worded in m
    InfluenceDiameterFeet,   // Error No.1301: the same, worded in ft
    DiameterRatio,           // Error No.1303: D over dw not above 0
    SpacingFactor,           // Error No.1302: ln(D/dw) (double) not above 3/4
    DrainDimensions,         // Error No.1211: a, b or the typed dw not above 0
    SmearData,               // Warning No.1313: ds over dw not above 0
    DischargeCapacity,       // Error No.1302: qw not above 0 or kh below 0
    TotalDrainFactor,        // Error No.1302: F(n) + Fs + Fr' (double) not above 0
    // ---- Strength gain
    ShearInput, // Error No.1329: a negative S or m in layer # (int)
    // ---- What the runs refuse in a stored project (StagedPreflight.h)
    UserUe0ZH,              // Error No.1316: a Z/H of layer # (int) outside 0..1
    UserUe0Negative,        // Error No.1317: a Ue of layer # (int) below 0
    UserUe0TooMany,         // Error No.1318: more than 10 points in layer # (int)
    UserUe0None,            // Error No.1319: no point in layer # (int)
    UserUe0Range,           // Error No.2161: point # and layer # (ints), Ue (stress)
    ShearSRange,            // Error No.2162: S of layer # (int) is (double)
    ShearMRange,            // Error No.2163: m of layer # (int) is (double)
    InfluenceDiameterRange, // Error No.2164: D (length) above 1,000 m
    DrainFactorRange,       // Error No.2165: F(n), Fs or Fr' data (double)
    ChRange,                // Error No.2166: ch of layer # (int) is (diffusivity)
    DrainSizeRange,         // Error No.2167: a, b or dw (length) above 1,000 m
    DrainageCode,           // Error No.2168: layer # (int), stored code (int)
    // ---- Drain dialogs
    DiameterOverDw,       // Error No.1212: D over dw not above 0 when dw is stored
    SpacingFactorNotice,  // Warning No.1302: ln(D/dw) (double) not above 3/4 after the dw dialog
    SmearFactorNegative,  // Warning No.1302: Fs (double) below 0
    FsEnteredNegative,    // Warning No.1311: the typed Fs below 0
    PermeabilityRatioLow, // Warning No.1312: kh/ks below 1
    // ---- The time-rate dialog and its user-defined pressures
    UTarget,           // Error No.1311: the target degree outside 0 to 100 %
    UserUe0ZHTyped,    // Error No.1314: a Z/H typed outside 0..1
    UserUe0MouseLimit, // Error No.1315: a mouse point past the tenth
};

CCheckMessage NumberedMessage(CStagedMessage eName,
                              std::initializer_list<CMessageValue> values = {});
