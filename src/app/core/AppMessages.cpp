/*
 * Keeps the application's message texts in one constexpr table keyed by CAppMessage, each row
 * giving a kind (error or warning), a number, a caption flag and a printf-style text.
 * NumberedMessage fetches a row by name through MessageFromTable and passes the values that fill
 * its placeholders; WaterUnitWeightMessage chooses among four unit-weight variants. Each name has
 * exactly one row, but the numbers do not identify rows: 1012 is shared by three range messages,
 * 1242 by all four unit-weight texts, 1005 to 1008 serve both as errors and as warnings, and two
 * rows carry 0. SunkenOnCancel and SunkenOnOk share one text and differ only in number.
 */
#include "app/core/AppMessages.h"

namespace {

using enum CAppMessage;
using enum CMessageKind;

// Two messages open with the same lead; adjacent literals join it to each text.
#define NARROWER_FOOTPRINT_LEAD                                                                    \
    "X1 and X2 (first and last X-ordinates) of upper embankment layer cannot define narrower "     \
    "footprint than layers below.  If it is narrower, use the coordinates of the layer below to "  \
    "define zero thickness for the upper layer up to regions where it has thickness.\n\n"

// One message a line, so that each text reads whole, as its box shows it.
// clang-format off
constexpr CMessageRow<CAppMessage> kMessages[] = {
    {DesignerNameMissing, Error, 101, 0, "Name of designer must be input.\nPlease enter the name of the designer"},
    {FoundationGamma, Error, 1001, 0, "Something is wrong with the gamma of foundation soil # %d"},
    {FoundationPoisson, Error, 1002, 0, "Something is wrong with the Poisson Ratio of soil # %d"},
    {FoundationSoilUndefined, Error, 1003, 0, "Foundation soil # %d is not defined (no nodes assigned)\nPlease correct."},
    {SunkenOnCancel, Error, 1004, 0, kSunkenEmbankmentText},
    {TooManyMergedPoints, Error, 1005, 0, "Number total of nodal points, each having a unique \"X\", is limited to 100.\n(The described geometry has %d points)\nPlease decrease the number of your specified points accordingly."},
    {EmbankmentIllogical, Error, 1006, 0, "Embankment's top geometry is illigical.\nEither raise the elevation of top foundation layer, or widen the footprint width, or steepen the side slopes of embankment."},
    {TooManyFoundationLayers, Error, 1007, POLICING_CAPTION_CAPACITY, "Veldo can accept up to 50 layers of foundation soils.  Please modify your input data.\n"},
    {TooManyEmbankmentSoils, Error, 1008, 0, "Number of Embankment soils is limited to 20.\nPlease correct."},
    {TypedEmbankmentLayers, Error, 1009, 0, "Number of Embankment layers is limited to 20.\nYour input was %d;  it was replaced with 20."},
    {SunkenOnOk, Error, 1010, 0, kSunkenEmbankmentText},
    {EmbankmentGamma, Error, 1011, 0, "Something is wrong with the gamma of embankment soil # %d"},
    {FoundationLayerRange, Error, 1012, 0, "The number of foundation layers must be between 1 and 50.\nPlease correct."},
    {EmbankmentLayerRange, Error, 1012, 0, "The number of embankment layers must be between 0 and 20.\nPlease correct."},
    {FootingRange, Error, 1012, 0, "The number of footings must be between 0 and 100.\nPlease correct."},
    {NarrowerFootprintX1, Error, 1014, 0, NARROWER_FOOTPRINT_LEAD "X1 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {NarrowerFootprintX2, Error, 1015, 0, NARROWER_FOOTPRINT_LEAD "X2 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {SubLayerPercentages, Error, 2082, 0, "Layer number %d has %d sub-layers which has an accumulated percentage for thickness of %d%%.  The value should be exactly 100%%.  Please correct."},
    {SubLayerPercentRange, Error, 0, 0, "Sub-layer # %d of layer number %d is given %d%% of the layer's thickness.\nA sub-layer takes from 0 to 100%% of its layer's thickness.  Please correct."},
    {EmbankmentLayerAbove, Warning, 1005, 0, "\n Embankment layer # %d  should be lower than embankment layer # %d at X = %.2f.\nPlease correct."},
    {EmbankmentPointLeftOfX1, Warning, 1006, 0, "\n Point # %d of embankment layer # %d, at X = %.2f, is to left of input value X1.\nPlease correct."},
    {EmbankmentPointRightOfX2, Warning, 1007, 0, "\n Point # %d of embankment layer # %d, at X = %.2f, is to right of input value X2.\nPlease correct."},
    {EmbankmentPointUnordered, Warning, 1016, 0, "\n Point # %d of embankment layer # %d, at X = %.2f, lies to left of the point before it.\nThe points of a boundary run from left to right.  Please correct."},
    {FoundationLayerBelow, Warning, 1008, 0, "\n Foundation soil layer # %d  should be higher than foundation soil layer # %d at X = %.2f.\nPlease correct."},

    {FoundationLayerCount, Error, 2101, 0, "The project holds %d foundation layers.\nVeldo computes with 1 to 50 foundation layers.\nPlease correct the foundation soils."},
    {EmbankmentLayerCount, Error, 2102, 0, "The project holds %d embankment layers.\nVeldo computes with 0 to 20 embankment layers.\nPlease correct the embankment soils."},
    {FootingCount, Error, 2103, 0, "The project holds %d footings.\nVeldo computes with 0 to 100 footings.\nPlease correct the footings."},
    {AnalysisType, Error, 2104, 0, "No analysis type is chosen (the project holds %d).\nPlease choose multiple footings, 2D or approximate 3D in the main menu."},
    {FoundationAbscissa, Error, 2105, 0, "Abscissa # %d of the foundation layer boundaries is %g.\nThe abscissae should lie from %'g to %'g.\nPlease correct the foundation soils."},
    {FoundationElevation, Error, 2106, 0, "The upper boundary of foundation layer # %d lies at %g at abscissa # %d.\nElevations should lie from %'g to %'g.\nPlease correct the foundation soils."},
    {PhreaticElevation, Error, 2107, 0, "The phreatic surface lies at %g at abscissa # %d.\nElevations should lie from %'g to %'g.\nPlease correct the phreatic surface."},
    {PressureRowCount, Error, 2108, 0, "The project holds %d water-pressure rows.\nVeldo computes with 0 to 115 rows.\nPlease correct the water pressures."},
    {PressureElevation, Error, 2109, 0, "Water-pressure row # %d lies at %g.\nElevations should lie from %'g to %'g.\nPlease correct the water pressures."},
    {PressureValue, Error, 2110, 0, "The water pressure of row # %d is %g.\nWater pressures should lie from %'g to %'g.\nPlease correct the water pressures."},
    {EmbankmentEnd, Error, 2111, 0, "X1 or X2 of embankment layer # %d is %g.\nThe ends should lie from %'g to %'g.\nPlease correct the embankment soils."},
    {EmbankmentEndElevation, Error, 2112, 0, "An end of embankment layer # %d lies at %g.\nElevations should lie from %'g to %'g.\nPlease correct the embankment soils."},
    {EmbankmentAbscissa, Error, 2113, 0, "Abscissa # %d of the embankment layer boundaries is %g.\nThe abscissae should lie from %'g to %'g.\nPlease correct the embankment soils."},
    {EmbankmentElevation, Error, 2114, 0, "The upper boundary of embankment layer # %d lies at %g at abscissa # %d.\nElevations should lie from %'g to %'g.\nPlease correct the embankment soils."},
    {EmbankmentPoint, Error, 2115, 0, "A point of the upper boundary of embankment layer # %d lies at %g.\nPoints should lie from %'g to %'g.\nPlease correct the embankment soils."},
    {ReferenceNode, Error, 2116, 0, "The reference node lies at X = %g, Z = %g.\nIts coordinates should lie from %'g to %'g.\nPlease correct the ground surface."},
    {CrestLength, Error, 2117, 0, "The crest length of the approximate 3D embankment is %g.\nIt should lie from %'g to %'g.\nPlease correct the approximate 3D data."},
    {EndSlopeAngle, Error, 2118, 0, "The end slope of the approximate 3D embankment is %g degrees.\nIt should lie from 0 to 90 degrees.\nPlease correct the approximate 3D data."},
    {FootingSize, Error, 2119, 0, "Footing # %d is %g long or wide.\nSizes should lie from %'g to %'g.\nPlease correct the footings."},
    {FootingCentre, Error, 2120, 0, "The centre of footing # %d lies at %g.\nCentres should lie from %'g to %'g.\nPlease correct the footings."},
    {FootingLoad, Error, 2121, 0, "The load of footing # %d is %g.\nLoads should lie from %'g to %'g.\nPlease correct the footings."},
    {AccuracySetting, Error, 2122, 0, "Accuracy setting # %d is %d.\nThe settings lie from 0 to 100.\nPlease set the accuracy again."},
    {WaterUnitWeightSI, Error, 1242, 0, "\n Unit weight of water is restricted to values between 5 and 15 kN/m \u00b3.\nPlease correct."},
    {WaterUnitWeightSICaret, Error, 1242, 0, "\n Unit weight of water is restricted to values between 5 and 15 kN/m^3.\nPlease correct."},
    {WaterUnitWeightEnglish, Error, 1242, 0, "\n Unit weight of water is restricted to values between 32 and 95 lb/ft \u00b3.\nPlease correct."},
    {WaterUnitWeightEnglishCaret, Error, 1242, 0, "\n Unit weight of water is restricted to values between 32 and 95 lb/ft^3.\nPlease correct."},
    {NegativeWaterPressure, Error, 1244, 0, "Water pressure should not be negative\nPlease correct."},
    {BoundaryFull, Error, 0, POLICING_CAPTION_CAPACITY, "This boundary already has %d points, as many as it can hold.\nDelete a point before adding another one."},
    {DrainDiameterNotComputed, Error, 1304, 0, "\n The value for Dw (for PVD's) was not calculated.\nPlease click on \"Modify Input Data\" then \nclick on \"Modify Input Data\" next to the equation for F(n)"},
};
// clang-format on

#undef NARROWER_FOOTPRINT_LEAD

} // namespace

// The values fill the text's placeholders in order, so their count must match the row:
// SubLayerPercentages takes three, the layer number, its sub-layer count and the summed
// percentage, while its "%%" stays a literal percent sign. ReferenceNode takes two coordinates
// before its two bounds, and the unit-weight texts take none, as the calls below show.
CCheckMessage NumberedMessage(CAppMessage eName, std::initializer_list<CMessageValue> values) {
    // The lookup goes by name, which is unique in kMessages, so a repeated number cannot make it
    // pick the wrong row.
    return MessageFromTable(kMessages, eName, values);
}

// nUnits 0 picks the SI texts (5 to 15 kN/m³); any other value picks the English ones (32 to 95
// lb/ft³). bCaret chooses the spelling "^3" over the superscript character; all four rows carry
// number 1242.
CCheckMessage WaterUnitWeightMessage(int nUnits, bool bCaret) {
    // An nUnits of 0 alone means SI here.
    if (nUnits == 0)
        return NumberedMessage(bCaret ? WaterUnitWeightSICaret : WaterUnitWeightSI);
    // Any nonzero nUnits, including an unexpected one, lands on the English texts.
    return NumberedMessage(bCaret ? WaterUnitWeightEnglishCaret : WaterUnitWeightEnglish);
}
