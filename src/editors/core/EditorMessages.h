#pragma once
// The numbered messages of the section and soil editors (NumberedMessage.h tells the shape).

#include "app/core/NumberedMessage.h"

enum class CEditorMessage {
    // A mouse addition to a boundary that already holds its capacity (int: 100 on an embankment
    // layer, 114 on a foundation soil): the point is not added.
    BoundaryFull,
    // The unit weight of water outside 5 to 15 kN/m3 (Error No.1242), worded in SI or English
    // units, with a superscript or a caret.
    WaterUnitWeightSI,
    WaterUnitWeightSICaret,
    WaterUnitWeightEnglish,
    WaterUnitWeightEnglishCaret,
    NegativeWaterPressure, // Error No.1244: a water-pressure row below 0
    // A table of water points or pressure rows is full (int: its capacity).
    WaterTableFull,
    // OK with no point in the table where one is needed.
    NoPhreaticPoints,
    NoPressureRows,
    // Warning No.1110: the lowest crest of the simple embankment at or below the ground.
    SunkenEmbankment,
    // Warning No.1119: the simple embankment editor's drawing found a layer whose side slopes
    // meet below its crest.
    EmbankmentTopUnreachable,
    // Warning No.1109: the same found by the simple foundation editor's drawing.
    FoundationTopUnreachable,
    // Error No.1013: a side slope of the simple embankment outside (0, 90) degrees.
    SideSlopeOutOfRange,
};

CCheckMessage NumberedMessage(CEditorMessage eName,
                              std::initializer_list<CMessageValue> values = {});

// Error No.1242 worded in the display units (nUnits 0: SI) and unit-label form.
CCheckMessage WaterUnitWeightMessage(int nUnits, bool bCaret);
