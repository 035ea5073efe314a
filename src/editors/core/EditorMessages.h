#pragma once
// The numbered messages of the section and soil editors (NumberedMessage.h tells the shape).

#include "app/core/NumberedMessage.h"

enum class CEditorMessage {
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
    // Error No.2123: a cell of the footings table that holds no number (int: the footing #), one
    // name per column, in the table's order.
    FootingLengthNotNumber,
    FootingWidthNotNumber,
    FootingCentreXNotNumber,
    FootingCentreYNotNumber,
    FootingLoadNotNumber,
};

CCheckMessage NumberedMessage(CEditorMessage eName,
                              std::initializer_list<CMessageValue> values = {});
