#pragma once
// The numbered messages of the input data and of the computations manager (NumberedMessage.h
// tells the shape). The checks that give them are in InputChecks.h.

#include "app/core/NumberedMessage.h"

#include <string_view>

// The text of the messages that find the embankment sunken into the foundation; the simple
// geometry editors warn with it too.
inline constexpr std::string_view kSunkenEmbankmentText =
    "\n Embankment Layers cannot be sunken into Foundation Layers.\nEither lower foundation "
    "elevations or raise embankment elevations.";

enum class CAppMessage {
    DesignerNameMissing,      // Error No.101: the identification has no designer's name
    FoundationGamma,          // Error No.1001: unit weight of foundation soil # (int)
    FoundationPoisson,        // Error No.1002: Poisson's ratio of soil # (int)
    FoundationSoilUndefined,  // Error No.1003: foundation soil # (int) without points
    SunkenOnCancel,           // Error No.1004: embankment sunken into the foundation
    TooManyMergedPoints,      // Error No.1005: more than 100 abscissae (count, int)
    EmbankmentIllogical,      // Error No.1006: the simple embankment does not fit
    TooManyFoundationLayers,  // Error No.1007, capacity caption: more than 50 soils
    TooManyEmbankmentSoils,   // Error No.1008: more than 20 embankment layers at OK
    TypedEmbankmentLayers,    // Error No.1009: more than 20 layers typed (the count, int)
    SunkenOnOk,               // Error No.1010: embankment sunken into the foundation
    EmbankmentGamma,          // Error No.1011: unit weight of embankment soil # (int)
    FoundationLayerRange,     // Error No.1012: fewer than 1 foundation soil
    EmbankmentLayerRange,     // Error No.1012: a negative number of embankment layers
    FootingRange,             // Error No.1012: footings outside 0 to 100
    NarrowerFootprintX1,      // Error No.1014: X1 of layer # (int)
    NarrowerFootprintX2,      // Error No.1015: X2 of layer # (int)
    SubLayerPercentages,      // Error No.2082: layer #, sub-layer count, percentage (3 ints)
    SubLayerPercentRange,     // Error: sub-layer # and layer # and its percentage (3 ints)
    EmbankmentLayerAbove,     // Warning No.1005: layers # and # (ints), at X (double)
    EmbankmentPointLeftOfX1,  // Warning No.1006: point # and layer # (ints), its X (double)
    EmbankmentPointRightOfX2, // Warning No.1007: point # and layer # (ints), its X (double)
    EmbankmentPointUnordered, // Warning No.1016: point # and layer # (ints), its X (double)
    FoundationLayerBelow,     // Warning No.1008: layers # and # (ints), at X (double)
    // ---- What the runs refuse in a stored project (stress/core/StressPreflight.h). Quantities
    // are CMessageUnits' in the project's display units, each value followed by the limits of
    // its range; abscissae and rows count from 1
    FoundationLayerCount,   // Error No.2101: fewer than 1 foundation layer (count, int)
    EmbankmentLayerCount,   // Error No.2102: fewer than 0 embankment layers (count, int)
    FootingCount,           // Error No.2103: footings outside 0..100 (count, int)
    AnalysisType,           // Error No.2104: no analysis type (the stored code, int)
    FoundationAbscissa,     // Error No.2105: merged abscissa # (int) is (length)
    FoundationElevation,    // Error No.2106: layer # (int), elevation (length), abscissa # (int)
    PhreaticElevation,      // Error No.2107: elevation (length) at abscissa # (int)
    PressureRowCount,       // Error No.2108: water-pressure rows outside 0..115 (count, int)
    PressureElevation,      // Error No.2109: row # (int), elevation (length)
    PressureValue,          // Error No.2110: row # (int), pressure (stress)
    EmbankmentEnd,          // Error No.2111: X1 or X2 of layer # (int) is (length)
    EmbankmentEndElevation, // Error No.2112: end elevation of layer # (int) is (length)
    EmbankmentAbscissa,     // Error No.2113: merged abscissa # (int) is (length)
    EmbankmentElevation,    // Error No.2114: layer # (int), elevation (length), abscissa # (int)
    EmbankmentPoint,        // Error No.2115: a boundary point of layer # (int) at (length)
    ReferenceNode,          // Error No.2116: X and Z (lengths) of the reference node
    CrestLength,            // Error No.2117: crest length (length) outside 0..100,000 m
    EndSlopeAngle,          // Error No.2118: end slope (double) outside 0..90 degrees
    FootingSize,            // Error No.2119: footing # (int), L or B (length)
    FootingCentre,          // Error No.2120: footing # (int), X or Y (length)
    FootingLoad,            // Error No.2121: footing # (int), load (stress)
    AccuracySetting,        // Error No.2122: slider # (int) at (int), outside 0..100
    // ---- Met by the editors and by the checks or dialogs they share with the runs
    // The unit weight of water outside 5 to 15 kN/m3 (Error No.1242), worded in SI or English
    // units, with a superscript or a caret.
    WaterUnitWeightSI,
    WaterUnitWeightSICaret,
    WaterUnitWeightEnglish,
    WaterUnitWeightEnglishCaret,
    NegativeWaterPressure, // Error No.1244: a water-pressure row below 0
    // A mouse addition to a boundary that already holds its capacity (int: 100 on an embankment
    // layer, 114 on a foundation soil): the point is not added.
    BoundaryFull,
    DrainDiameterNotComputed, // Error No.1304: PVDs chosen, Dw never computed
};

CCheckMessage NumberedMessage(CAppMessage eName, std::initializer_list<CMessageValue> values = {});

// Error No.1242 worded in the display units (nUnits 0: SI) and unit-label form.
CCheckMessage WaterUnitWeightMessage(int nUnits, bool bCaret);
