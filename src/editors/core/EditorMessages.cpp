#include "editors/core/EditorMessages.h"

#include "app/core/AppMessages.h"

namespace {

using enum CEditorMessage;
using enum CMessageKind;

// The water messages open with a line break and a blank; adjacent literals join it to each text.
#define WATER_LEAD "\n "

// clang-format off
constexpr CMessageRow<CEditorMessage> kMessages[] = {
    {BoundaryFull, Error, 0, POLICING_CAPTION_CAPACITY, "This boundary already has %d points, as many as it can hold.\nDelete a point before adding another one."},
    {WaterUnitWeightSI, Error, 1242, 0, WATER_LEAD "Unit weight of water is restricted to values between 5 and 15 kN/m \u00b3.\nPlease correct."},
    {WaterUnitWeightSICaret, Error, 1242, 0, WATER_LEAD "Unit weight of water is restricted to values between 5 and 15 kN/m^3.\nPlease correct."},
    {WaterUnitWeightEnglish, Error, 1242, 0, WATER_LEAD "Unit weight of water is restricted to values between 32 and 95 lb/ft \u00b3.\nPlease correct."},
    {WaterUnitWeightEnglishCaret, Error, 1242, 0, WATER_LEAD "Unit weight of water is restricted to values between 32 and 95 lb/ft^3.\nPlease correct."},
    {NegativeWaterPressure, Error, 1244, 0, "Water pressure should not be negative\nPlease correct."},
    {WaterTableFull, Error, 0, POLICING_CAPTION_CAPACITY, "The table already holds %d rows, as many as it can.\nDelete a row before adding another one."},
    {NoPhreaticPoints, Error, 0, 0, "The water table needs at least one point.\nPlease enter the points of the phreatic surface, or choose \"No\" water."},
    {NoPressureRows, Error, 0, 0, "At least one water pressure line is needed.\nPlease enter a row."},
    {SunkenEmbankment, Warning, 1110, 0, kSunkenEmbankmentText},
    {EmbankmentTopUnreachable, Warning, 1119, 0, "Correct Embankment top layers.\nEither lower the top elevations, or widen the footprint width, or steepen the side slopes of embankment."},
    {FoundationTopUnreachable, Warning, 1109, 0, "Correct Foundation top layer.\nEither raise the top elevation, or widen the footprint width, or steepen the side slopes of embankment."},
    {SideSlopeOutOfRange, Error, 1013, 0, "The side slope must be greater than 0 and less than 90 degrees.\nPlease correct."},
};
// clang-format on

#undef WATER_LEAD

} // namespace

CCheckMessage NumberedMessage(CEditorMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}

CCheckMessage WaterUnitWeightMessage(int nUnits, bool bCaret) {
    if (nUnits == 0)
        return NumberedMessage(bCaret ? WaterUnitWeightSICaret : WaterUnitWeightSI);
    return NumberedMessage(bCaret ? WaterUnitWeightEnglishCaret : WaterUnitWeightEnglish);
}
