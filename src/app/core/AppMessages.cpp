#include "app/core/AppMessages.h"

namespace {

using enum CAppMessage;
using enum CMessageKind;

// Two pairs of messages open with the same lead; adjacent literals join it to each text.
#define SUNKEN_TEXT                                                                                \
    "\n Embankment Layers cannot be sunken into Foundation Layers.\nEither lower foundation "      \
    "elevations or raise embankment elevations."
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
    {SunkenOnCancel, Error, 1004, 0, SUNKEN_TEXT},
    {TooManyMergedPoints, Error, 1005, 0, "Number total of nodal points, each having a unique \"X\", is limited to 100.\n(The described geometry has %d points)\nPlease decrease the number of your specified points accordingly."},
    {EmbankmentIllogical, Error, 1006, 0, "Embankment's top geometry is illigical.\nEither raise the elevation of top foundation layer, or widen the footprint width, or steepen the side slopes of embankment."},
    {TooManyFoundationLayers, Error, 1007, POLICING_CAPTION_CAPACITY, "Veldo can accept up to 50 layers of foundation soils.  Please modify your input data.\n"},
    {TooManyEmbankmentSoils, Error, 1008, 0, "Number of Embankment soils is limited to 20.\nPlease correct."},
    {TypedEmbankmentLayers, Error, 1009, 0, "Number of Embankment layers is limited to 20.\nYour input was %d;  it was replaced with 20."},
    {SunkenOnOk, Error, 1010, 0, SUNKEN_TEXT},
    {EmbankmentGamma, Error, 1011, 0, "Something is wrong with the gamma of embankment soil # %d"},
    {FoundationLayerRange, Error, 1012, 0, "The number of foundation layers must be between 1 and 50.\nPlease correct."},
    {EmbankmentLayerRange, Error, 1012, 0, "The number of embankment layers must be between 0 and 20.\nPlease correct."},
    {FootingRange, Error, 1012, 0, "The number of footings must be between 0 and 100.\nPlease correct."},
    {NarrowerFootprintX1, Error, 1014, 0, NARROWER_FOOTPRINT_LEAD "X1 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {NarrowerFootprintX2, Error, 1015, 0, NARROWER_FOOTPRINT_LEAD "X2 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {SubLayerPercentages, Error, 2082, 0, "Layer number %d has %d sub-layers which has an accumulated percentage for thickness of %d%%.  The value should be exactly 100%%.  Please correct."},
    {EmbankmentLayerAbove, Warning, 1005, 0, "\n Embankment layer # %d  should be lower than embankment layer # %d at X = %.2f.\nPlease correct."},
    {EmbankmentStartsLeftOfX1, Warning, 1006, 0, "\n First point of embankment layer # %d is to left of input value X1.\nPlease correct."},
    {EmbankmentEndsRightOfX2, Warning, 1007, 0, "\n Last point of embankment layer # %d is to right of input value X2.\nPlease correct."},
    {FoundationLayerBelow, Warning, 1008, 0, "\n Foundation soil layer # %d  should be higher than foundation soil layer # %d at X = %.2f.\nPlease correct."},
};
// clang-format on

#undef SUNKEN_TEXT
#undef NARROWER_FOOTPRINT_LEAD

} // namespace

CCheckMessage NumberedMessage(CAppMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}
