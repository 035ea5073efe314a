/*
 * Holds the section and soil editors' message table and hands a message to MessageFromTable by its
 * enum name. Each row gives the name, the kind (error or warning), a message number (0 for
 * unnumbered ones), a further field and the text, whose %d, where present, takes the one int value
 * the caller passes. The row order does not have to follow the enum, since the name is stored in
 * each row. SunkenEmbankment takes its text from the shared constant and not from a literal here.
 */
#include "editors/core/EditorMessages.h"

#include "app/core/AppMessages.h"

namespace {

using enum CEditorMessage;
using enum CMessageKind;

// clang-format off
constexpr CMessageRow<CEditorMessage> kMessages[] = {
    {WaterTableFull, Error, 0, POLICING_CAPTION_CAPACITY, "The table already holds %d rows, as many as it can.\nDelete a row before adding another one."},
    {NoPhreaticPoints, Error, 0, 0, "The water table needs at least one point.\nPlease enter the points of the phreatic surface, or choose \"No\" water."},
    {NoPressureRows, Error, 0, 0, "At least one water pressure line is needed.\nPlease enter a row."},
    {SunkenEmbankment, Warning, 1110, 0, kSunkenEmbankmentText},
    {EmbankmentTopUnreachable, Warning, 1119, 0, "Correct Embankment top layers.\nEither lower the top elevations, or widen the footprint width, or steepen the side slopes of embankment."},
    {FoundationTopUnreachable, Warning, 1109, 0, "Correct Foundation top layer.\nEither raise the top elevation, or widen the footprint width, or steepen the side slopes of embankment."},
    {SideSlopeOutOfRange, Error, 1013, 0, "The side slope must be greater than 0 and less than 90 degrees.\nPlease correct."},
    {FootingLengthNotNumber, Error, 2123, 0, "The length L (in X direction) of footing # %d is not a number.\nPlease enter a number."},
    {FootingWidthNotNumber, Error, 2123, 0, "The width B (in Y direction) of footing # %d is not a number.\nPlease enter a number."},
    {FootingCentreXNotNumber, Error, 2123, 0, "The X of the center of footing # %d is not a number.\nPlease enter a number."},
    {FootingCentreYNotNumber, Error, 2123, 0, "The Y of the center of footing # %d is not a number.\nPlease enter a number."},
    {FootingLoadNotNumber, Error, 2123, 0, "The load q of footing # %d is not a number.\nPlease enter a number."},
};
// clang-format on

} // namespace

// The values fill the text's placeholders in order; messages without %d are called with none.
CCheckMessage NumberedMessage(CEditorMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}
