// Every message of the table, with the number line, caption code and text its box shows: the one
// place where the tests spell these texts; the other tests name the message.
#include "staged/core/StagedMessages.h"
#include "support/MessageTable.h"

#include <string>

namespace {

using enum CStagedMessage;

// Each row names a message, gives its arguments where it takes any, and gives the number line,
// caption code and text its box shows. Some number lines repeat on purpose: two messages show
// "Error No.1203", four show "Error No.1302" with different texts, and StageDays and
// StagesOfChangedInput show a bare "Error". DiameterRatio and DiameterOverDw share a text and
// differ only in number. Every caption code is 0 except PeriodLimit, which uses
// POLICING_CAPTION_CAPACITY. The texts are spelled exactly, with their leading line breaks, double
// spaces and trailing stops.
TEST(StagedMessages, EachNameGivesItsNumberCaptionAndText) {
    // The arguments show how each kind of value is printed. Layer numbers appear as "# 3".
    // PeriodLimit, SpacingFactor and TotalDrainFactor print 2.5 with two decimals ("2.50"), while
    // the range messages print 1.5 as given. Range bounds get thousands separators, so -12345.0
    // and 67890.0 read "-12,345" and "67,890". For UserUe0Range, {3, 7, 1.5, ...} fills point # 3,
    // layer # 7 and the value 1.5 in that order. The limits of ShearSRange (0 to 10), ShearMRange
    // (0 to 1) and DrainFactorRange (±1,000,000) are part of the text, not arguments.
    ExpectMessageTable({
        // clang-format off
        {NumberedMessage(TooFewLoadingLayers), "Error No.1201", 0, "You cannot consider a case with less than one loading layer"},
        {NumberedMessage(TooManyLoadingLayers), "Error No.1202", 0, "You cannot consider a case with more loading layers than originally specified in the input of embankment layers."},
        {NumberedMessage(FewerLayersThanPreviousStage), "Error No.1203", 0, "Number of embankments layers cannot be smaller than the previous stage.\nPlease correct"},
        {NumberedMessage(NoLayerAddedWithDrains), "Error No.1203", 0, "Number of embankments layers cannot be smaller or equal to that of previous stage.\nPlease correct"},
        {NumberedMessage(LoadingLayersBeyondEmbankment), "Error No.1204", 0, "Due to changes in the number of embankments layers, the program cannot\nuse more layers than assigned.\nPlease correct"},
        {NumberedMessage(StageDays), "Error", 0, "The consolidation days of a stage should lie from 0 to 1,000,000.\nPlease correct."},
        {NumberedMessage(StagesOfChangedInput), "Error", 0, "The stages computed so far were computed from input that has changed since.\nStaged construction starts again from its first stage."},
        {NumberedMessage(LowestLayerConsolidates), "Error No.2003", 0, "The lowest foundation layer is going to consolidate.\nSince depth of this layer is undefined its time rate cannot be computed.\nPlease use a layer of defined thickness."},
        {NumberedMessage(Ch, {3}), "Error No.1900", 0, "The coefficient of consolidation for horizontal drainage, ch, should not be negative.\n(See foundation Layer # 3 .)"},
        {NumberedMessage(Days), "Error No.2004", 0, "The number of days to assess should be greater than zero and at most 1,000,000.\nPlease correct."},
        {NumberedMessage(TimeStep, {3}), "Error No.2005", 0, "The time step of foundation layer # 3 cannot be computed from its coefficient of consolidation.\nPlease check Cv."},
        {NumberedMessage(PeriodLimit, {2.5}), "Error No.2007", POLICING_CAPTION_CAPACITY, "The degree of consolidation of 2.50% is not reached within 1,000,000 days.\nThe results shown are those of the longest period assessed."},
        {NumberedMessage(DrainDiameter), "Error No.1305", 0, "\n The value for Dw was not calculated.\nPlease click on \"Modify Input Data\" next to the equation for F(n)"},
        {NumberedMessage(InfluenceDiameterMetric), "Error No.1301", 0, "\n D, diameter of cylinder of influence is smaller than  0.15 m.\nPlease correct."},
        {NumberedMessage(InfluenceDiameterFeet), "Error No.1301", 0, "\n D, diameter of cylinder of influence is smaller than  0.50 ft.\nPlease correct."},
        {NumberedMessage(DiameterRatio), "Error No.1303", 0, "\n The calculated value of D over dw is negative.  Natural log of negative value will yield an error. .\nPlease correct."},
        {NumberedMessage(SpacingFactor, {2.5}), "Error No.1302", 0, "\n The natural log of D over dw should be greater than 3/4. In this case it equals to 2.50.\nPlease correct."},
        {NumberedMessage(DrainDimensions), "Error No.1211", 0, "\n The dimensions of A, B or Dw could not negative nor equal to zero..\nPlease correct."},
        {NumberedMessage(SmearData), "Warning No.1313", 0, "\n When ds over dw is zero the program may yield an error.....\nPlease correct."},
        {NumberedMessage(DischargeCapacity), "Error No.1302", 0, "\n The discharge capacity of the drain, qw, should be greater than zero and the permeability kh should not be negative.\nPlease correct."},
        {NumberedMessage(TotalDrainFactor, {2.5}), "Error No.1302", 0, "\n F(n) + Fs + Fr' should be greater than zero. In this case it equals to 2.50.\nPlease correct."},
        {NumberedMessage(ShearInput, {3}), "Error No.1329", 0, "The values of \"S\" or \"m\" should not be negative.\nPlease see layer 3"},
        {NumberedMessage(UserUe0ZH, {3}), "Error No.1316", 0, "\n The value of  Z/H  cannot be negative nor greater than 1.0.\nSee input for layer # 3"},
        {NumberedMessage(UserUe0Negative, {3}), "Error No.1317", 0, "\n The value of  Ue  cannot be negative.\nSee input for layer # 3"},
        {NumberedMessage(UserUe0TooMany, {3}), "Error No.1318", 0, "Conflict for layer # 3\nThe program is limited to 10 points of Ue vs. Z/H.  Please delete an input point.\n(Highlight a line in the table and press 'Delete' on your keyboard.)"},
        {NumberedMessage(UserUe0None, {3}), "Error No.1319", 0, "Conflict for layer # 3\nThe number of points of Ue vs. Z/H cannot be 0.  Please add at least one input point.\n(Highlight a line in the table and press 'Insert' on your keyboard and then fill in the values.)"},
        {NumberedMessage(UserUe0Range, {3, 7, 1.5, -12345.0, 67890.0}), "Error No.2161", 0, "Initial excess pore pressure # 3 of foundation layer # 7 is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the initial excess pore pressures."},
        {NumberedMessage(ShearSRange, {3, 1.5}), "Error No.2162", 0, "\"S\" of foundation layer # 3 is 1.5.\nIt should lie from 0 to 10.\nPlease correct the shear strength data."},
        {NumberedMessage(ShearMRange, {3, 1.5}), "Error No.2163", 0, "\"m\" of foundation layer # 3 is 1.5.\nIt should lie from 0 to 1.\nPlease correct the shear strength data."},
        {NumberedMessage(InfluenceDiameterRange, {1.5, -12345.0, 67890.0}), "Error No.2164", 0, "D, the diameter of the cylinder of influence, is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the drain data."},
        {NumberedMessage(DrainFactorRange, {1.5}), "Error No.2165", 0, "F(n), Fs or a value of Fr' of the drains is 1.5.\nThey should lie from -1,000,000 to 1,000,000.\nPlease correct the drain data."},
        {NumberedMessage(ChRange, {3, 1.5, -12345.0, 67890.0}), "Error No.2166", 0, "ch of foundation layer # 3 is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the drain data."},
        {NumberedMessage(DrainSizeRange, {1.5, -12345.0, 67890.0}), "Error No.2167", 0, "A size of the drains (a, b or dw) is 1.5.\nSizes should lie above -12,345 and up to 67,890.\nPlease correct the drain data."},
        {NumberedMessage(DrainageCode, {3, 7}), "Error No.2168", 0, "The drainage of foundation layer # 3 is stored as 7, which is none of top and bottom, top only or bottom only.\nPlease correct the consolidation data."},
        {NumberedMessage(DiameterOverDw), "Error No.1212", 0, "\n The calculated value of D over dw is negative.  Natural log of negative value will yield an error. .\nPlease correct."},
        {NumberedMessage(SpacingFactorNotice, {2.5}), "Warning No.1302", 0, "\n The natural log of D over dw should be greater than 3/4. In this case it equals to 2.50.\nPlease correct."},
        {NumberedMessage(SmearFactorNegative, {2.5}), "Warning No.1302", 0, "\n Fs should not be negative. Calculations show that Fs = 2.50.\nPlease correct."},
        {NumberedMessage(FsEnteredNegative), "Warning No.1311", 0, "\n Fs should not be negative .\nPlease correct."},
        {NumberedMessage(PermeabilityRatioLow), "Warning No.1312", 0, "\n The ration of kh over ks sould be greater than 1.0.\nPlease correct."},
        {NumberedMessage(UTarget), "Error No.1311", 0, "Degree of consolidation should not exceed 0% nor 100%.\n"},
        {NumberedMessage(UserUe0ZHTyped), "Error No.1314", 0, "\n The value of  Z/H  is limited between 0 and 1.0.  \nPlease correct."},
        {NumberedMessage(UserUe0MouseLimit), "Error No.1315", 0, "\n The program is limited to 10 points of Ue vs. Z/H.  Please delete an input point.\n(Highlight a line in the table and press 'Delete' on your keyboard.)"},
        // clang-format on
    });
}

} // namespace
