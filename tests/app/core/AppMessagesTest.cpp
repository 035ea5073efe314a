// Every message of the table, with the number line, caption code and text its box shows: the one
// place where the tests spell these texts; the other tests name the message.
#include "app/core/AppMessages.h"
#include "support/MessageTable.h"

#include <string>

namespace {

using enum CAppMessage;

TEST(AppMessages, EachNameGivesItsNumberCaptionAndText) {
    // One text that the messages of a sunken embankment share.
    const std::string kSunken =
        "\n Embankment Layers cannot be sunken into Foundation Layers.\nEither lower foundation "
        "elevations or raise embankment elevations.";
    // Several names share one caption: No.1012 for the three count ranges and No.1242 for the four
    // water unit-weight texts, whose caret forms write ^3 where the others use the superscript ³.
    // SubLayerPercentRange and BoundaryFull have the bare caption "Error". Only
    // TooManyFoundationLayers and BoundaryFull carry POLICING_CAPTION_CAPACITY; every other row
    // has 0. In TypedEmbankmentLayers only the typed count, 3, is filled in; the 20 is part of the
    // text.
    ExpectMessageTable({
        // clang-format off
        {NumberedMessage(DesignerNameMissing), "Error No.101", 0, "Name of designer must be input.\nPlease enter the name of the designer"},
        {NumberedMessage(FoundationGamma, {3}), "Error No.1001", 0, "Something is wrong with the gamma of foundation soil # 3"},
        {NumberedMessage(FoundationPoisson, {3}), "Error No.1002", 0, "Something is wrong with the Poisson Ratio of soil # 3"},
        {NumberedMessage(FoundationSoilUndefined, {3}), "Error No.1003", 0, "Foundation soil # 3 is not defined (no nodes assigned)\nPlease correct."},
        {NumberedMessage(SunkenOnCancel), "Error No.1004", 0, kSunken},
        {NumberedMessage(TooManyMergedPoints, {120}), "Error No.1005", 0, "Number total of nodal points, each having a unique \"X\", is limited to 100.\n(The described geometry has 120 points)\nPlease decrease the number of your specified points accordingly."},
        {NumberedMessage(EmbankmentIllogical), "Error No.1006", 0, "Embankment's top geometry is illigical.\nEither raise the elevation of top foundation layer, or widen the footprint width, or steepen the side slopes of embankment."},
        {NumberedMessage(TooManyFoundationLayers), "Error No.1007", POLICING_CAPTION_CAPACITY, "Veldo can accept up to 50 layers of foundation soils.  Please modify your input data.\n"},
        {NumberedMessage(TooManyEmbankmentSoils), "Error No.1008", 0, "Number of Embankment soils is limited to 20.\nPlease correct."},
        {NumberedMessage(TypedEmbankmentLayers, {3}), "Error No.1009", 0, "Number of Embankment layers is limited to 20.\nYour input was 3;  it was replaced with 20."},
        {NumberedMessage(SunkenOnOk), "Error No.1010", 0, kSunken},
        {NumberedMessage(EmbankmentGamma, {3}), "Error No.1011", 0, "Something is wrong with the gamma of embankment soil # 3"},
        {NumberedMessage(FoundationLayerRange), "Error No.1012", 0, "The number of foundation layers must be between 1 and 50.\nPlease correct."},
        {NumberedMessage(EmbankmentLayerRange), "Error No.1012", 0, "The number of embankment layers must be between 0 and 20.\nPlease correct."},
        {NumberedMessage(FootingRange), "Error No.1012", 0, "The number of footings must be between 0 and 100.\nPlease correct."},
        {NumberedMessage(NarrowerFootprintX1, {3}), "Error No.1014", 0, "X1 and X2 (first and last X-ordinates) of upper embankment layer cannot define narrower footprint than layers below.  If it is narrower, use the coordinates of the layer below to define zero thickness for the upper layer up to regions where it has thickness.\n\nX1 of layer # 3 defines a narrower footprint than layers below.\nPlease correct."},
        {NumberedMessage(NarrowerFootprintX2, {3}), "Error No.1015", 0, "X1 and X2 (first and last X-ordinates) of upper embankment layer cannot define narrower footprint than layers below.  If it is narrower, use the coordinates of the layer below to define zero thickness for the upper layer up to regions where it has thickness.\n\nX2 of layer # 3 defines a narrower footprint than layers below.\nPlease correct."},
        {NumberedMessage(SubLayerPercentages, {3, 7, 11}), "Error No.2082", 0, "Layer number 3 has 7 sub-layers which has an accumulated percentage for thickness of 11%.  The value should be exactly 100%.  Please correct."},
        {NumberedMessage(SubLayerPercentRange, {3, 7, 110}), "Error", 0, "Sub-layer # 3 of layer number 7 is given 110% of the layer's thickness.\nA sub-layer takes from 0 to 100% of its layer's thickness.  Please correct."},
        {NumberedMessage(EmbankmentLayerAbove, {3, 7, 2.5}), "Warning No.1005", 0, "\n Embankment layer # 3  should be lower than embankment layer # 7 at X = 2.50.\nPlease correct."},
        {NumberedMessage(EmbankmentPointLeftOfX1, {1, 3, 90.0}), "Warning No.1006", 0, "\n Point # 1 of embankment layer # 3, at X = 90.00, is to left of input value X1.\nPlease correct."},
        {NumberedMessage(EmbankmentPointRightOfX2, {3, 7, 2.5}), "Warning No.1007", 0, "\n Point # 3 of embankment layer # 7, at X = 2.50, is to right of input value X2.\nPlease correct."},
        {NumberedMessage(EmbankmentPointUnordered, {3, 7, 2.5}), "Warning No.1016", 0, "\n Point # 3 of embankment layer # 7, at X = 2.50, lies to left of the point before it.\nThe points of a boundary run from left to right.  Please correct."},
        {NumberedMessage(FoundationLayerBelow, {3, 7, 2.5}), "Warning No.1008", 0, "\n Foundation soil layer # 3  should be higher than foundation soil layer # 7 at X = 2.50.\nPlease correct."},
        {NumberedMessage(FoundationLayerCount, {3}), "Error No.2101", 0, "The project holds 3 foundation layers.\nVeldo computes with 1 to 50 foundation layers.\nPlease correct the foundation soils."},
        {NumberedMessage(EmbankmentLayerCount, {3}), "Error No.2102", 0, "The project holds 3 embankment layers.\nVeldo computes with 0 to 20 embankment layers.\nPlease correct the embankment soils."},
        {NumberedMessage(FootingCount, {3}), "Error No.2103", 0, "The project holds 3 footings.\nVeldo computes with 0 to 100 footings.\nPlease correct the footings."},
        {NumberedMessage(AnalysisType, {3}), "Error No.2104", 0, "No analysis type is chosen (the project holds 3).\nPlease choose multiple footings, 2D or approximate 3D in the main menu."},
        {NumberedMessage(FoundationAbscissa, {3, 1.5, -12345.0, 67890.0}), "Error No.2105", 0, "Abscissa # 3 of the foundation layer boundaries is 1.5.\nThe abscissae should lie from -12,345 to 67,890.\nPlease correct the foundation soils."},
        {NumberedMessage(FoundationElevation, {3, 1.5, 7, -12345.0, 67890.0}), "Error No.2106", 0, "The upper boundary of foundation layer # 3 lies at 1.5 at abscissa # 7.\nElevations should lie from -12,345 to 67,890.\nPlease correct the foundation soils."},
        {NumberedMessage(PhreaticElevation, {1.5, 3, -12345.0, 67890.0}), "Error No.2107", 0, "The phreatic surface lies at 1.5 at abscissa # 3.\nElevations should lie from -12,345 to 67,890.\nPlease correct the phreatic surface."},
        {NumberedMessage(PressureRowCount, {3}), "Error No.2108", 0, "The project holds 3 water-pressure rows.\nVeldo computes with 0 to 115 rows.\nPlease correct the water pressures."},
        {NumberedMessage(PressureElevation, {3, 1.5, -12345.0, 67890.0}), "Error No.2109", 0, "Water-pressure row # 3 lies at 1.5.\nElevations should lie from -12,345 to 67,890.\nPlease correct the water pressures."},
        {NumberedMessage(PressureValue, {3, 1.5, -12345.0, 67890.0}), "Error No.2110", 0, "The water pressure of row # 3 is 1.5.\nWater pressures should lie from -12,345 to 67,890.\nPlease correct the water pressures."},
        {NumberedMessage(EmbankmentEnd, {3, 1.5, -12345.0, 67890.0}), "Error No.2111", 0, "X1 or X2 of embankment layer # 3 is 1.5.\nThe ends should lie from -12,345 to 67,890.\nPlease correct the embankment soils."},
        {NumberedMessage(EmbankmentEndElevation, {3, 1.5, -12345.0, 67890.0}), "Error No.2112", 0, "An end of embankment layer # 3 lies at 1.5.\nElevations should lie from -12,345 to 67,890.\nPlease correct the embankment soils."},
        {NumberedMessage(EmbankmentAbscissa, {3, 1.5, -12345.0, 67890.0}), "Error No.2113", 0, "Abscissa # 3 of the embankment layer boundaries is 1.5.\nThe abscissae should lie from -12,345 to 67,890.\nPlease correct the embankment soils."},
        {NumberedMessage(EmbankmentElevation, {3, 1.5, 7, -12345.0, 67890.0}), "Error No.2114", 0, "The upper boundary of embankment layer # 3 lies at 1.5 at abscissa # 7.\nElevations should lie from -12,345 to 67,890.\nPlease correct the embankment soils."},
        {NumberedMessage(EmbankmentPoint, {3, 1.5, -12345.0, 67890.0}), "Error No.2115", 0, "A point of the upper boundary of embankment layer # 3 lies at 1.5.\nPoints should lie from -12,345 to 67,890.\nPlease correct the embankment soils."},
        {NumberedMessage(ReferenceNode, {1.5, -0.25, -12345.0, 67890.0}), "Error No.2116", 0, "The reference node lies at X = 1.5, Z = -0.25.\nIts coordinates should lie from -12,345 to 67,890.\nPlease correct the ground surface."},
        {NumberedMessage(CrestLength, {1.5, -12345.0, 67890.0}), "Error No.2117", 0, "The crest length of the approximate 3D embankment is 1.5.\nIt should lie from -12,345 to 67,890.\nPlease correct the approximate 3D data."},
        {NumberedMessage(EndSlopeAngle, {1.5}), "Error No.2118", 0, "The end slope of the approximate 3D embankment is 1.5 degrees.\nIt should lie from 0 to 90 degrees.\nPlease correct the approximate 3D data."},
        {NumberedMessage(FootingSize, {3, 1.5, -12345.0, 67890.0}), "Error No.2119", 0, "Footing # 3 is 1.5 long or wide.\nSizes should lie from -12,345 to 67,890.\nPlease correct the footings."},
        {NumberedMessage(FootingCentre, {3, 1.5, -12345.0, 67890.0}), "Error No.2120", 0, "The centre of footing # 3 lies at 1.5.\nCentres should lie from -12,345 to 67,890.\nPlease correct the footings."},
        {NumberedMessage(FootingLoad, {3, 1.5, -12345.0, 67890.0}), "Error No.2121", 0, "The load of footing # 3 is 1.5.\nLoads should lie from -12,345 to 67,890.\nPlease correct the footings."},
        {NumberedMessage(AccuracySetting, {3, 7}), "Error No.2122", 0, "Accuracy setting # 3 is 7.\nThe settings lie from 0 to 100.\nPlease set the accuracy again."},
        {NumberedMessage(WaterUnitWeightSI), "Error No.1242", 0, "\n Unit weight of water is restricted to values between 5 and 15 kN/m \u00b3.\nPlease correct."},
        {NumberedMessage(WaterUnitWeightSICaret), "Error No.1242", 0, "\n Unit weight of water is restricted to values between 5 and 15 kN/m^3.\nPlease correct."},
        {NumberedMessage(WaterUnitWeightEnglish), "Error No.1242", 0, "\n Unit weight of water is restricted to values between 32 and 95 lb/ft \u00b3.\nPlease correct."},
        {NumberedMessage(WaterUnitWeightEnglishCaret), "Error No.1242", 0, "\n Unit weight of water is restricted to values between 32 and 95 lb/ft^3.\nPlease correct."},
        {NumberedMessage(NegativeWaterPressure), "Error No.1244", 0, "Water pressure should not be negative\nPlease correct."},
        {NumberedMessage(BoundaryFull, {3}), "Error", POLICING_CAPTION_CAPACITY, "This boundary already has 3 points, as many as it can hold.\nDelete a point before adding another one."},
        {NumberedMessage(DrainDiameterNotComputed), "Error No.1304", 0, "\n The value for Dw (for PVD's) was not calculated.\nPlease click on \"Modify Input Data\" then \nclick on \"Modify Input Data\" next to the equation for F(n)"},
        // clang-format on
    });
}

} // namespace
