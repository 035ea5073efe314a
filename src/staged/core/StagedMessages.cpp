#include "staged/core/StagedMessages.h"

CCheckMessage TooFewLoadingLayersMessage() {
    return {"Error No.1201", "You cannot consider a case with less than one loading layer", 0};
}

CCheckMessage TooManyLoadingLayersMessage() {
    return {"Error No.1202",
            "You cannot consider a case with more loading layers than originally specified in "
            "the input of embankment layers.",
            0};
}

CCheckMessage LoadingLayersBeyondEmbankmentMessage() {
    return {"Error No.1204",
            "Due to changes in the number of embankments layers, the program cannot\nuse more "
            "layers than assigned.\nPlease correct",
            0};
}

CCheckMessage FewerLayersThanPreviousStageMessage() {
    return {"Error No.1203",
            "Number of embankments layers cannot be smaller than the previous stage.\nPlease "
            "correct",
            0};
}

CCheckMessage NoLayerAddedWithDrainsMessage() {
    return {"Error No.1203",
            "Number of embankments layers cannot be smaller or equal to that of previous "
            "stage.\nPlease correct",
            0};
}

CCheckMessage StageDaysMessage() {
    return {"Error",
            "The consolidation days of a stage should lie from 0 to 1,000,000.\nPlease correct.",
            0};
}
