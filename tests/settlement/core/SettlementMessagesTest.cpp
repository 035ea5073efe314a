// Every message of the table, with the number line, caption code and text its box shows: the one
// place where the tests spell these texts; the other tests name the message.
#include "settlement/core/SettlementMessages.h"
#include "support/MessageTable.h"

#include <string>

namespace {

using enum CSettlementMessage;

TEST(SettlementMessages, EachNameGivesItsNumberCaptionAndText) {
    // Several names share one heading number, such as No.1900 for six messages and No.1902, 1203
    // and 2901 for two each, so the number alone does not identify a message. The texts are
    // spelled out exactly, including leading newlines and double spaces, so any change to a
    // message or its argument format must be made here too.
    ExpectMessageTable({
        // clang-format off
        {NumberedMessage(NegativeEffectiveStress), "Restriction No.1203", POLICING_CAPTION_CAPACITY, "The specified porewater pressure is larger than the total overburden stress thus rendering negative effective stress.  Veldo cannot deal with negative stresses and hence, the run is terminated."},
        {NumberedMessage(NegativeFinalStress), "Restriction No.1203", POLICING_CAPTION_CAPACITY, "The load makes the final effective stress negative or zero at a slice point.  Veldo cannot deal with negative stresses and hence, the run is terminated."},
        {NumberedMessage(TooManyNodes), "Restriction No.2002", 0, "Number of nodes should not exceed 50.\nPLease correct."},
        {NumberedMessage(LowestLayerDepth), "Warning No.2001", 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined the program may continue to a significant depth of 10 km.\nThis may take a lot of time."},
        {NumberedMessage(LowestLayerSubLayers), "Error No.2001", 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined the program cannot sub-layer it.\nPlese use defined thickness layer to be sub-layered."},
        {NumberedMessage(CreepRatio, {3}), "Error No.1331", 0, "\n The ratio of C-alpha over Cc should be greater than 0. Layer # 3 has a negative value..\nPlease correct."},
        {NumberedMessage(CreepTimeRatio), "Error No.1332", 0, "\n The ratio of t2 over t1 should be greater than 1..\nPlease correct."},
        {NumberedMessage(Compressibility, {3}), "Error No.1900", 0, "Cc. Cr or e0 could not be negative.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(SubLayerCc, {3}), "Error No.1900", 0, "Cc could not be negative.\n(See Sub-layer # 3 .)"},
        {NumberedMessage(SubLayerCr, {3}), "Error No.1900", 0, "Cr could not be negative.\n(See Sub-layer # 3 .)"},
        {NumberedMessage(SubLayerE0, {3}), "Error No.1900", 0, "e0 could not be negative.\n(See Sub-layer # 3 .)"},
        {NumberedMessage(Ocr, {3}), "Error No.1904", 0, "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(SubLayerOcr, {3}), "Error No.1904", 0, "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Sub-Layer # 3 .)"},
        {NumberedMessage(PopTop, {3}), "Error No.1905", 0, "Delta Sigma at the layer's top boundary must be greater than 0.0.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(PopBottom, {3}), "Error No.1906", 0, "Delta Sigma at the layer's bottom boundary must be greater than 0.0.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(YoungModulus, {3}), "Error No.1341", 0, "\n Young's Modulus, E, should be greater than zero. See layer # 3.\nPlease correct."},
        {NumberedMessage(CompressibilityRange, {3, 1.5}), "Error No.2142", 0, "Cc, Cr or e0 of foundation layer # 3 is 1.5.\nThey should lie from 0 to 100.\nPlease correct the consolidation data."},
        {NumberedMessage(SubLayerCompressibility, {3, 1.5}), "Error No.2143", 0, "Cc, Cr or e0 of sub-layer # 3 is 1.5.\nThey should lie from 0 to 100.\nPlease correct the sub-layer data."},
        {NumberedMessage(OcrRange, {3, 1.5}), "Error No.2144", 0, "The OCR of foundation layer # 3 is 1.5.\nIt should lie from 1 to 1,000.\nPlease correct the consolidation data."},
        {NumberedMessage(SubLayerOcrRange, {3, 1.5}), "Error No.2145", 0, "The OCR of sub-layer # 3 is 1.5.\nIt should lie from 1 to 1,000.\nPlease correct the sub-layer data."},
        {NumberedMessage(PopRange, {3, 1.5, -12345.0, 67890.0}), "Error No.2146", 0, "Sigma-p' - Sigma-o' of foundation layer # 3 is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the consolidation data."},
        {NumberedMessage(SubLayerPopRange, {3, 1.5, -12345.0, 67890.0}), "Error No.2147", 0, "Sigma-p' - Sigma-o' of sub-layer # 3 is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the sub-layer data."},
        {NumberedMessage(YoungModulusRange, {3, 1.5, -12345.0, 67890.0}), "Error No.2148", 0, "Young's modulus of foundation layer # 3 is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the immediate settlement data."},
        {NumberedMessage(ElasticPoisson, {3, 0.75, -0.5, 0.5}), "Error No.2154", 0, "Poisson's ratio of foundation layer # 3 is 0.75.\nFor the immediate settlement it should lie from -0.5 to 0.5.\nPlease correct the immediate settlement data."},
        {NumberedMessage(ElasticBottom, {1.5, -12345.0, 67890.0}), "Error No.2149", 0, "The bottom elevation Hi of the immediate settlement is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct Hi."},
        {NumberedMessage(CreepRatioRange, {3, 1.5}), "Error No.2150", 0, "The ratio of C-alpha over Cc of foundation layer # 3 is 1.5.\nIt should lie from 0 to 10.\nPlease correct the secondary compression data."},
        {NumberedMessage(CreepTimeRatioRange, {1.5}), "Error No.2151", 0, "The ratio of t2 over t1 is 1.5.\nIt should lie from 1 to 1,000,000,000.\nPlease correct the secondary compression data."},
        {NumberedMessage(WalkTooDeep, {2.5, 3}), "Error No.2152", 0, "The vertical at X = 2.50 takes more than 3 slices.\nPlease check the foundation layer boundaries."},
        {NumberedMessage(NormallyConsolidatedConflict, {3}), "Error No.1902", 0, "Layer # 3 is described as \"Normally Consolidated\".\nThe O.C.R. value is greater than 1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\nPlease correct"},
        {NumberedMessage(NormallyConsolidatedReset), "Error No.1903", 0, "When specifying Normally Consolidated clay, the Overconsolidation Ratio must be 1.0\nor  (Sigma-p' - Sigma-0') = 0."},
        {NumberedMessage(SubLayerCount), "Error No.2084", 0, "The number of sub-layers must be between 1 and 10.\nPlease correct."},
        {NumberedMessage(TimeRateSingleSection), "Restriction No.1201", POLICING_CAPTION_RESTRICTION, "Time Rate computations are restricted to a SINGLE vertical section.  Change the number of equally spaced points to 1 and set the \"From\" X ordinate to the desired section.  You can repeat the computation process to estimate the time rate settlement at other sections."},
        {NumberedMessage(LayerCv, {3}), "Error No.1900", 0, "Cv should be greater than zero.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(SubLayerCv, {3}), "Error No.1900", 0, "Cv should be greater than zero.\n(See Sub-layer # 3 .)"},
        {NumberedMessage(CvAtTime, {3}), "Error No.2901", 0, "Values should be greater than zero.\n(See for Cv at time 3 )."},
        {NumberedMessage(NotConsolidating, {3}), "Error No.1901", 0, "Layer # 3 is not consolidating."},
        {NumberedMessage(SubLayerNormallyConsolidated, {3}), "Error No.1902", 0, "Sub-Layer # 3 is described as \"Normally Consolidated\".\nThe O.C.R. value is greater than 1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\nPlease correct"},
        {NumberedMessage(SubLayerPercentTotal, {3}), "Error No.2081", 0, "Total accumulated percentages, of thickness breakdown, should be 100%.\nYou have assigned 3%."},
        {NumberedMessage(SingleLayerCount, {3}), "Error No.2083", 0, "This option is comprised of a single layer, broken into sub-layers, consolidating.\nYou marked 3 layers.\nPlease corect"},
        {NumberedMessage(CvAtStage, {3}), "Error No.2901", 0, "Values should be greater than zero.\n(See Cv at table for stage # 3 )."},
        // clang-format on
    });
}

} // namespace
