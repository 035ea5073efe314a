#include "settlement/core/SettlementMessages.h"

#include "app/core/VeldoApp.h"

CCheckMessage NegativeEffectiveStressMessage() {
    return {"Restriction No.1203",
            "The specified porewater pressure is larger than the total overburden stress thus "
            "rendering negative effective stress.  Veldo cannot deal with negative stresses and "
            "hence, the run is terminated.",
            POLICING_CAPTION_CAPACITY};
}

CCheckMessage NegativeFinalStressMessage() {
    return {"Restriction No.1203",
            "The load makes the final effective stress negative or zero at a slice point.  Veldo "
            "cannot deal with negative stresses and hence, the run is terminated.",
            POLICING_CAPTION_CAPACITY};
}

std::optional<CCheckMessage> CheckNodeCount(int nNodes) {
    if (nNodes <= kSettleNodes)
        return std::nullopt;
    return CCheckMessage{"Restriction No.2002",
                         "Number of nodes should not exceed 50.\nPLease correct.", 0};
}

CCheckMessage LowestLayerDepthWarning() {
    return {"Warning No.2001",
            "The lowest foundation layer is going to consolidate.\nSince depth of this layer is "
            "undefined the program may continue to a significant depth of 10 km.\nThis may take a "
            "lot of time.",
            0};
}

CCheckMessage LowestLayerSubLayersMessage() {
    return {"Error No.2001",
            "The lowest foundation layer is going to consolidate.\nSince depth of this layer is "
            "undefined the program cannot sub-layer it.\nPlese use defined thickness layer to be "
            "sub-layered.",
            0};
}
