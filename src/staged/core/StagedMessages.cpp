/*
 * Holds the message table of staged construction and its single lookup. The table has one row per
 * CStagedMessage, listed in the enum's order. Each row gives a kind, a message number, a fourth
 * field that is 0 except for PeriodLimit's POLICING_CAPTION_CAPACITY, and printf-style text. Some
 * numbers appear on more than one row, such as 1203, 1302 and 1311. StageDays and
 * StagesOfChangedInput carry 0. %% in PeriodLimit and UTarget prints a percent sign.
 */
#include "staged/core/StagedMessages.h"

namespace {

using enum CStagedMessage;
using enum CMessageKind;

// The messages of the drain dialogs and of the user-defined pressures open with a line break and
// a blank; adjacent literals join it to each text.
#define BLANK_LEAD "\n "

// One message a line, so that each text reads whole, as its box shows it.
// clang-format off
constexpr CMessageRow<CStagedMessage> kMessages[] = {
    {TooFewLoadingLayers, Error, 1201, 0, "You cannot consider a case with less than one loading layer"},
    {TooManyLoadingLayers, Error, 1202, 0, "You cannot consider a case with more loading layers than originally specified in the input of embankment layers."},
    {FewerLayersThanPreviousStage, Error, 1203, 0, "Number of embankments layers cannot be smaller than the previous stage.\nPlease correct"},
    {NoLayerAddedWithDrains, Error, 1203, 0, "Number of embankments layers cannot be smaller or equal to that of previous stage.\nPlease correct"},
    {LoadingLayersBeyondEmbankment, Error, 1204, 0, "Due to changes in the number of embankments layers, the program cannot\nuse more layers than assigned.\nPlease correct"},
    {StageDays, Error, 0, 0, "The consolidation days of a stage should lie from 0 to 1,000,000.\nPlease correct."},
    {StagesOfChangedInput, Error, 0, 0, "The stages computed so far were computed from input that has changed since.\nStaged construction starts again from its first stage."},

    {LowestLayerConsolidates, Error, 2003, 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined its time rate cannot be computed.\nPlease use a layer of defined thickness."},
    {Ch, Error, 1900, 0, "The coefficient of consolidation for horizontal drainage, ch, should not be negative.\n(See foundation Layer # %d .)"},
    {Days, Error, 2004, 0, "The number of days to assess should be greater than zero and at most 1,000,000.\nPlease correct."},
    {TimeStep, Error, 2005, 0, "The time step of foundation layer # %d cannot be computed from its coefficient of consolidation.\nPlease check Cv."},
    {PeriodLimit, Error, 2007, POLICING_CAPTION_CAPACITY, "The degree of consolidation of %.2f%% is not reached within 1,000,000 days.\nThe results shown are those of the longest period assessed."},

    {DrainDiameter, Error, 1305, 0, BLANK_LEAD "The value for Dw was not calculated.\nPlease click on \"Modify Input Data\" next to the equation for F(n)"},
    {InfluenceDiameterMetric, Error, 1301, 0, BLANK_LEAD "D, diameter of cylinder of influence is smaller than  0.15 m.\nPlease correct."},
    {InfluenceDiameterFeet, Error, 1301, 0, BLANK_LEAD "D, diameter of cylinder of influence is smaller than  0.50 ft.\nPlease correct."},
    {DiameterRatio, Error, 1303, 0, BLANK_LEAD "The calculated value of D over dw is negative.  Natural log of negative value will yield an error. .\nPlease correct."},
    {SpacingFactor, Error, 1302, 0, BLANK_LEAD "The natural log of D over dw should be greater than 3/4. In this case it equals to %.2f.\nPlease correct."},
    {DrainDimensions, Error, 1211, 0, BLANK_LEAD "The dimensions of A, B or Dw could not negative nor equal to zero..\nPlease correct."},
    {SmearData, Warning, 1313, 0, BLANK_LEAD "When ds over dw is zero the program may yield an error.....\nPlease correct."},
    {DischargeCapacity, Error, 1302, 0, BLANK_LEAD "The discharge capacity of the drain, qw, should be greater than zero and the permeability kh should not be negative.\nPlease correct."},
    {TotalDrainFactor, Error, 1302, 0, BLANK_LEAD "F(n) + Fs + Fr' should be greater than zero. In this case it equals to %.2f.\nPlease correct."},

    {ShearInput, Error, 1329, 0, "The values of \"S\" or \"m\" should not be negative.\nPlease see layer %d"},

    {UserUe0ZH, Error, 1316, 0, BLANK_LEAD "The value of  Z/H  cannot be negative nor greater than 1.0.\nSee input for layer # %d"},
    {UserUe0Negative, Error, 1317, 0, BLANK_LEAD "The value of  Ue  cannot be negative.\nSee input for layer # %d"},
    {UserUe0TooMany, Error, 1318, 0, "Conflict for layer # %d\nThe program is limited to 10 points of Ue vs. Z/H.  Please delete an input point.\n(Highlight a line in the table and press 'Delete' on your keyboard.)"},
    {UserUe0None, Error, 1319, 0, "Conflict for layer # %d\nThe number of points of Ue vs. Z/H cannot be 0.  Please add at least one input point.\n(Highlight a line in the table and press 'Insert' on your keyboard and then fill in the values.)"},
    {UserUe0Range, Error, 2161, 0, "Initial excess pore pressure # %d of foundation layer # %d is %g.\nIt should lie from %'g to %'g.\nPlease correct the initial excess pore pressures."},
    {ShearSRange, Error, 2162, 0, "\"S\" of foundation layer # %d is %g.\nIt should lie from 0 to 10.\nPlease correct the shear strength data."},
    {ShearMRange, Error, 2163, 0, "\"m\" of foundation layer # %d is %g.\nIt should lie from 0 to 1.\nPlease correct the shear strength data."},
    {InfluenceDiameterRange, Error, 2164, 0, "D, the diameter of the cylinder of influence, is %g.\nIt should lie from %'g to %'g.\nPlease correct the drain data."},
    {DrainFactorRange, Error, 2165, 0, "F(n), Fs or a value of Fr' of the drains is %g.\nThey should lie from -1,000,000 to 1,000,000.\nPlease correct the drain data."},
    {ChRange, Error, 2166, 0, "ch of foundation layer # %d is %g.\nIt should lie from %'g to %'g.\nPlease correct the drain data."},
    {DrainSizeRange, Error, 2167, 0, "A size of the drains (a, b or dw) is %g.\nSizes should lie above %'g and up to %'g.\nPlease correct the drain data."},
    {DrainageCode, Error, 2168, 0, "The drainage of foundation layer # %d is stored as %d, which is none of top and bottom, top only or bottom only.\nPlease correct the consolidation data."},

    {DiameterOverDw, Error, 1212, 0, BLANK_LEAD "The calculated value of D over dw is negative.  Natural log of negative value will yield an error. .\nPlease correct."},
    {SpacingFactorNotice, Warning, 1302, 0, BLANK_LEAD "The natural log of D over dw should be greater than 3/4. In this case it equals to %.2f.\nPlease correct."},
    {SmearFactorNegative, Warning, 1302, 0, BLANK_LEAD "Fs should not be negative. Calculations show that Fs = %.2f.\nPlease correct."},
    {FsEnteredNegative, Warning, 1311, 0, BLANK_LEAD "Fs should not be negative .\nPlease correct."},
    {PermeabilityRatioLow, Warning, 1312, 0, BLANK_LEAD "The ration of kh over ks sould be greater than 1.0.\nPlease correct."},
    {UTarget, Error, 1311, 0, "Degree of consolidation should not exceed 0%% nor 100%%.\n"},
    {UserUe0ZHTyped, Error, 1314, 0, BLANK_LEAD "The value of  Z/H  is limited between 0 and 1.0.  \nPlease correct."},
    {UserUe0MouseLimit, Error, 1315, 0, BLANK_LEAD "The program is limited to 10 points of Ue vs. Z/H.  Please delete an input point.\n(Highlight a line in the table and press 'Delete' on your keyboard.)"},
};
// clang-format on

#undef BLANK_LEAD

} // namespace

// The values fill the text's conversions in order, so they must match them in count and kind. The
// empty default suits texts without any, such as DiameterOverDw.
CCheckMessage NumberedMessage(CStagedMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}
