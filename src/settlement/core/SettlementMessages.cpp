/*
 * Holds the settlement runs' message table and the helpers that build messages from it. Each row
 * ties a CSettlementMessage to its kind (Restriction, Warning or Error), its number, a caption
 * constant and a printf-style text. In the texts, %d takes a layer, sub-layer, node or time
 * number, and %g or %'g takes a value or a range end. NumberedMessage hands the whole table, the
 * name and the values to MessageFromTable; the other functions pick a name or decide whether a
 * message is due. Several names share a number, such as six texts under No.1900, and No.2001
 * appears once as a Warning and once as an Error.
 */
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

    {Compressibility, Error, 1900, 0, "Cc. Cr or e0 could not be negative.\n(See foundation Layer # %d .)"},
    {SubLayerCc, Error, 1900, 0, "Cc could not be negative.\n(See Sub-layer # %d .)"},
    {SubLayerCr, Error, 1900, 0, "Cr could not be negative.\n(See Sub-layer # %d .)"},
    {SubLayerE0, Error, 1900, 0, "e0 could not be negative.\n(See Sub-layer # %d .)"},
    {Ocr, Error, 1904, 0, "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Layer # %d .)"},
    {SubLayerOcr, Error, 1904, 0, "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Sub-Layer # %d .)"},
    {PopTop, Error, 1905, 0, "Delta Sigma at the layer's top boundary must be greater than 0.0.\n(See foundation Layer # %d .)"},
    {PopBottom, Error, 1906, 0, "Delta Sigma at the layer's bottom boundary must be greater than 0.0.\n(See foundation Layer # %d .)"},
    {YoungModulus, Error, 1341, 0, "\n Young's Modulus, E, should be greater than zero. See layer # %d.\nPlease correct."},
    {CompressibilityRange, Error, 2142, 0, "Cc, Cr or e0 of foundation layer # %d is %g.\nThey should lie from 0 to 100.\nPlease correct the consolidation data."},
    {SubLayerCompressibility, Error, 2143, 0, "Cc, Cr or e0 of sub-layer # %d is %g.\nThey should lie from 0 to 100.\nPlease correct the sub-layer data."},
    {OcrRange, Error, 2144, 0, "The OCR of foundation layer # %d is %g.\nIt should lie from 1 to 1,000.\nPlease correct the consolidation data."},
    {SubLayerOcrRange, Error, 2145, 0, "The OCR of sub-layer # %d is %g.\nIt should lie from 1 to 1,000.\nPlease correct the sub-layer data."},
    {PopRange, Error, 2146, 0, "Sigma-p' - Sigma-o' of foundation layer # %d is %g.\nIt should lie from %'g to %'g.\nPlease correct the consolidation data."},
    {SubLayerPopRange, Error, 2147, 0, "Sigma-p' - Sigma-o' of sub-layer # %d is %g.\nIt should lie from %'g to %'g.\nPlease correct the sub-layer data."},
    {YoungModulusRange, Error, 2148, 0, "Young's modulus of foundation layer # %d is %g.\nIt should lie from %'g to %'g.\nPlease correct the immediate settlement data."},
    {ElasticBottom, Error, 2149, 0, "The bottom elevation Hi of the immediate settlement is %g.\nIt should lie from %'g to %'g.\nPlease correct Hi."},
    {CreepRatioRange, Error, 2150, 0, "The ratio of C-alpha over Cc of foundation layer # %d is %g.\nIt should lie from 0 to 10.\nPlease correct the secondary compression data."},
    {CreepTimeRatioRange, Error, 2151, 0, "The ratio of t2 over t1 is %g.\nIt should lie from 1 to 1,000,000,000.\nPlease correct the secondary compression data."},
    {ElasticPoisson, Error, 2154, 0, "Poisson's ratio of foundation layer # %d is %g.\nFor the immediate settlement it should lie from %g to %g.\nPlease correct the immediate settlement data."},
    {WalkTooDeep, Error, 2152, 0, "The vertical at X = %.2f takes more than %d slices.\nPlease check the foundation layer boundaries."},
    {NormallyConsolidatedConflict, Error, 1902, 0, "Layer # %d is described as \"Normally Consolidated\".\nThe O.C.R. value is greater than 1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\nPlease correct"},
    {NormallyConsolidatedReset, Error, 1903, 0, "When specifying Normally Consolidated clay, the Overconsolidation Ratio must be 1.0\nor  (Sigma-p' - Sigma-0') = 0."},
    {SubLayerCount, Error, 2084, 0, "The number of sub-layers must be between 1 and 10.\nPlease correct."},
    {TimeRateSingleSection, Restriction, 1201, POLICING_CAPTION_RESTRICTION, "Time Rate computations are restricted to a SINGLE vertical section.  Change the number of equally spaced points to 1 and set the \"From\" X ordinate to the desired section.  You can repeat the computation process to estimate the time rate settlement at other sections."},
    {LayerCv, Error, 1900, 0, "Cv should be greater than zero.\n(See foundation Layer # %d .)"},
    {SubLayerCv, Error, 1900, 0, "Cv should be greater than zero.\n(See Sub-layer # %d .)"},
    {CvAtTime, Error, 2901, 0, "Values should be greater than zero.\n(See for Cv at time %d )."},
    {NotConsolidating, Error, 1901, 0, "Layer # %d is not consolidating."},
    {SubLayerNormallyConsolidated, Error, 1902, 0, "Sub-Layer # %d is described as \"Normally Consolidated\".\nThe O.C.R. value is greater than 1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\nPlease correct"},
    {SubLayerPercentTotal, Error, 2081, 0, "Total accumulated percentages, of thickness breakdown, should be 100%%.\nYou have assigned %d%%."},
    {SingleLayerCount, Error, 2083, 0, "This option is comprised of a single layer, broken into sub-layers, consolidating.\nYou marked %d layers.\nPlease corect"},
    {CvAtStage, Error, 2901, 0, "Values should be greater than zero.\n(See Cv at table for stage # %d )."},
};
// clang-format on

} // namespace

// The values are meant for the chosen text's placeholders in number and type: CreepRatio takes one
// int, while TooManyNodes has none and takes the default empty list. A literal percent sign is
// written %% in the texts, as in SubLayerPercentTotal.
CCheckMessage NumberedMessage(CSettlementMessage eName,
                              std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}

// Error No.1900 for a foundation layer's Cv; nLayer is printed as passed, so a 1-based number
// reads as the user counts layers.
CCheckMessage LayerCvMessage(int nLayer) {
    return NumberedMessage(LayerCv, {nLayer});
}

// Same number, No.1900, but the sub-layer text, so the user can tell which table holds the bad Cv.
CCheckMessage SubLayerCvMessage(int nSubLayer) {
    return NumberedMessage(SubLayerCv, {nSubLayer});
}

// Pairs with checks that return the 1-based number of the faulty layer or 0, like
// RefusedCreepRatioLayer: n = 3 with Ocr gives Error No.1904 ending "(See foundation Layer # 3
// .)", and n = 0 gives no message.
std::optional<CCheckMessage> MessageNaming(CSettlementMessage eName, int n) {
    // Only 0 means no fault; a negative n is still printed as a layer number.
    if (n == 0)
        return std::nullopt;
    // n is the only value passed, so eName must name a text whose one placeholder is a %d.
    return NumberedMessage(eName, {n});
}

// kSettleNodes is the limit: 50 passes and 51 is refused with Restriction No.2002, while 0 or a
// negative count passes here.
std::optional<CCheckMessage> CheckNodeCount(int nNodes) {
    if (nNodes <= kSettleNodes)
        return std::nullopt;
    // TooManyNodes has no placeholder, so no values are passed.
    return NumberedMessage(TooManyNodes);
}
