#pragma once
// The numbered messages of the input data and of the computations manager (NumberedMessage.h
// tells the shape). The checks that give them are in InputChecks.h.

#include "app/core/NumberedMessage.h"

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
    EmbankmentLayerAbove,     // Warning No.1005: layers # and # (ints), at X (double)
    EmbankmentStartsLeftOfX1, // Warning No.1006: layer # (int)
    EmbankmentEndsRightOfX2,  // Warning No.1007: layer # (int)
    FoundationLayerBelow,     // Warning No.1008: layers # and # (ints), at X (double)
};

CCheckMessage NumberedMessage(CAppMessage eName, std::initializer_list<CMessageValue> values = {});
