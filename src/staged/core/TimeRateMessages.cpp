/*
 * Builds the numbered messages that the time-rate run, the drain checks and the strength input
 * refuse with, each a CCheckMessage holding a number, a text and a caption code. Helpers in the
 * anonymous namespace write integers and fixed-decimal values into the texts. Every public
 * function only assembles its message and keeps no state, so none depends on another having been
 * called.
 */
#include "staged/core/TimeRateMessages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// std::to_string writes plain digits with a leading minus and no grouping, so layer 12 reads "12".
std::string Int(int nValue) {
    return std::to_string(nValue);
}

// "%.Nf" without the process locale.
std::string Fixed(double dValue, int nDecimals) {
    // Non-finite values are spelled out before the formatting: a NaN drain total reads "nan" and
    // negative infinity reads "-inf".
    if (!std::isfinite(dValue))
        return std::isnan(dValue) ? "nan" : (dValue < 0 ? "-inf" : "inf");
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, dValue, std::chars_format::fixed, nDecimals);
    // result.ptr marks where to_chars stopped, so the string takes exactly the characters written:
    // 3.14159 at 2 decimals gives "3.14".
    return std::string(buffer, result.ptr);
}

// The caption code defaults to 0. Among the functions below, only PeriodLimitMessage passes
// another code.
CCheckMessage Message(const char* sNumber, std::string sText, int nCaptionCode = 0) {
    return CCheckMessage{sNumber, std::move(sText), nCaptionCode};
}

// The drain messages open with a line break and a blank, like every message of the drain
// dialogs.
constexpr const char* kDrainLead = "\n ";

} // namespace

CCheckMessage LowestLayerConsolidatesMessage() {
    return Message("Error No.2003",
                   "The lowest foundation layer is going to consolidate.\nSince depth of this "
                   "layer is undefined its time rate cannot be computed.\nPlease use a layer of "
                   "defined thickness.");
}

CCheckMessage LayerCvMessage(int nLayer) {
    // The layer number is written as the caller passes it, with no offset added, so the first
    // layer must arrive as 1.
    return Message("Error No.1900", "Cv should be greater than zero.\n(See foundation Layer # " +
                                        Int(nLayer) + " .)");
}

CCheckMessage SubLayerCvMessage(int nSubLayer) {
    return Message("Error No.1900",
                   "Cv should be greater than zero.\n(See Sub-layer # " + Int(nSubLayer) + " .)");
}

// nTime is written exactly as passed; no offset is applied here.
CCheckMessage CvAtTimeMessage(int nTime) {
    return Message("Error No.2901", "Values should be greater than zero.\n(See for Cv at time " +
                                        Int(nTime) + " ).");
}

CCheckMessage ChMessage(int nLayer) {
    return Message("Error No.1900",
                   "The coefficient of consolidation for horizontal drainage, ch, should not be "
                   "negative.\n(See foundation Layer # " +
                       Int(nLayer) + " .)");
}

CCheckMessage DaysMessage() {
    return Message("Error No.2004",
                   "The number of days to assess should be greater than zero.\nPlease correct.");
}

// The text names only the layer, not the Cv value that failed.
CCheckMessage TimeStepMessage(int nLayer) {
    return Message("Error No.2005",
                   "The time step of foundation layer # " + Int(nLayer) +
                       " cannot be computed from its coefficient of consolidation.\nPlease "
                       "check Cv.");
}

// Both degrees are written with two decimals, so a reached degree of 99.996 reads "100.00%". It is
// the caller's figure, not one recomputed here.
CCheckMessage TargetUnreachableMessage(int nLayer, double dReached, double dTarget) {
    return Message("Error No.2006",
                   "Consolidation of foundation layer # " + Int(nLayer) +
                       " is so fast that each time interval is a single time step.\nIts degree "
                       "of consolidation stays at " +
                       Fixed(dReached, 2) + "% and cannot reach " + Fixed(dTarget, 2) +
                       "%.\nThe results shown are those of the days entered.");
}

// This message alone passes the capacity caption code in place of 0, and it quotes the target to
// two decimals: a target of 90 reads "90.00%".
CCheckMessage PeriodLimitMessage(double dTarget) {
    return Message("Error No.2007",
                   "The degree of consolidation of " + Fixed(dTarget, 2) +
                       "% is not reached within 1,000,000 days.\nThe results shown are those of "
                       "the longest period assessed.",
                   POLICING_CAPTION_CAPACITY);
}

CCheckMessage DrainDiameterMessage() {
    // Every drain message begins with kDrainLead, so its text starts on a new line after a blank.
    return Message("Error No.1305", std::string(kDrainLead) +
                                        "The value for Dw was not calculated.\nPlease click on "
                                        "\"Modify Input Data\" next to the equation for F(n)");
}

CCheckMessage InfluenceDiameterMessage(int nUnits) {
    // nUnits 0 picks the metric limit; any other value picks the imperial one.
    return Message("Error No.1301", std::string(kDrainLead) +
                                        "D, diameter of cylinder of influence is smaller than " +
                                        (nUnits == 0 ? " 0.15 m" : " 0.50 ft") +
                                        ".\nPlease correct.");
}

CCheckMessage DiameterRatioMessage() {
    return Message("Error No.1303", std::string(kDrainLead) +
                                        "The calculated value of D over dw is negative.  Natural "
                                        "log of negative value will yield an error. " +
                                        ".\nPlease correct.");
}

// ln(D/dw) is quoted to two decimals: a value of 0.7 reads "0.70".
CCheckMessage SpacingFactorMessage(double dLnDOverDw) {
    return Message("Error No.1302", std::string(kDrainLead) +
                                        "The natural log of D over dw should be greater than "
                                        "3/4. In this case it equals to " +
                                        Fixed(dLnDOverDw, 2) + ".\nPlease correct.");
}

CCheckMessage DrainDimensionsMessage() {
    return Message("Error No.1211",
                   std::string(kDrainLead) +
                       "The dimensions of A, B or Dw could not negative nor equal to zero." +
                       ".\nPlease correct.");
}

CCheckMessage SmearDataMessage() {
    return Message("Warning No.1313",
                   std::string(kDrainLead) +
                       "When ds over dw is zero the program may yield an error...." +
                       ".\nPlease correct.");
}

CCheckMessage DischargeCapacityMessage() {
    return Message("Error No.1302",
                   std::string(kDrainLead) +
                       "The discharge capacity of the drain, qw, should be greater than zero and "
                       "the permeability kh should not be negative.\nPlease correct.");
}

CCheckMessage TotalDrainFactorMessage(double dTotal) {
    // The total is quoted to two decimals. A non-finite total goes through Fixed and reads "nan",
    // "inf" or "-inf".
    return Message("Error No.1302", std::string(kDrainLead) +
                                        "F(n) + Fs + Fr' should be greater than zero. In this "
                                        "case it equals to " +
                                        Fixed(dTotal, 2) + ".\nPlease correct.");
}

CCheckMessage ShearInputMessage(int nLayer) {
    // The layer number ends the text, with no period or bracket after it.
    return Message("Error No.1329",
                   "The values of \"S\" or \"m\" should not be negative.\nPlease see layer " +
                       Int(nLayer));
}
