#include "settlement/core/SettlementMessages.h"

#include "app/core/VeldoApp.h"

namespace {

using enum CSettlementMessage;
using enum CMessageKind;

// One message a line, so that each text reads whole, as its box shows it.
// clang-format off
constexpr CMessageRow<CSettlementMessage> kMessages[] = {
    {NegativeEffectiveStress, Restriction, 1203, POLICING_CAPTION_CAPACITY, "The specified porewater pressure is larger than the total overburden stress thus rendering negative effective stress.  Veldo cannot deal with negative stresses and hence, the run is terminated."},
    {NegativeFinalStress, Restriction, 1203, POLICING_CAPTION_CAPACITY, "The load makes the final effective stress negative or zero at a slice point.  Veldo cannot deal with negative stresses and hence, the run is terminated."},
    {TooManyNodes, Restriction, 2002, 0, "Number of nodes should not exceed 50.\nPLease correct."},
    {LowestLayerDepth, Warning, 2001, 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined the program may continue to a significant depth of 10 km.\nThis may take a lot of time."},
    {LowestLayerSubLayers, Error, 2001, 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined the program cannot sub-layer it.\nPlese use defined thickness layer to be sub-layered."},
    {CreepRatio, Error, 1331, 0, "\n The ratio of C-alpha over Cc should be greater than 0. Layer # %d has a negative value..\nPlease correct."},
    {CreepTimeRatio, Error, 1332, 0, "\n The ratio of t2 over t1 should be greater than 1..\nPlease correct."},
};
// clang-format on

} // namespace

CCheckMessage NumberedMessage(CSettlementMessage eName,
                              std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}

std::optional<CCheckMessage> CheckNodeCount(int nNodes) {
    if (nNodes <= kSettleNodes)
        return std::nullopt;
    return NumberedMessage(TooManyNodes);
}
