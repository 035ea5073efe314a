// Every message of the table, with the number line, caption code and text its box shows: the one
// place where the tests spell these texts; the other tests name the message.
#include "editors/core/EditorMessages.h"
#include "app/core/AppMessages.h"
#include "support/MessageTable.h"

#include <string>

namespace {

using enum CEditorMessage;

TEST(EditorMessages, EachNameGivesItsNumberCaptionAndText) {
    // The text of a sunken embankment is the input data's (AppMessagesTest pins it).
    const std::string kSunken(kSunkenEmbankmentText);
    ExpectMessageTable({
        // clang-format off
        {NumberedMessage(WaterTableFull, {3}), "Error", POLICING_CAPTION_CAPACITY, "The table already holds 3 rows, as many as it can.\nDelete a row before adding another one."},
        {NumberedMessage(NoPhreaticPoints), "Error", 0, "The water table needs at least one point.\nPlease enter the points of the phreatic surface, or choose \"No\" water."},
        {NumberedMessage(NoPressureRows), "Error", 0, "At least one water pressure line is needed.\nPlease enter a row."},
        {NumberedMessage(SunkenEmbankment), "Warning No.1110", 0, kSunken},
        {NumberedMessage(EmbankmentTopUnreachable), "Warning No.1119", 0, "Correct Embankment top layers.\nEither lower the top elevations, or widen the footprint width, or steepen the side slopes of embankment."},
        {NumberedMessage(FoundationTopUnreachable), "Warning No.1109", 0, "Correct Foundation top layer.\nEither raise the top elevation, or widen the footprint width, or steepen the side slopes of embankment."},
        {NumberedMessage(SideSlopeOutOfRange), "Error No.1013", 0, "The side slope must be greater than 0 and less than 90 degrees.\nPlease correct."},
        // clang-format on
    });
}

} // namespace
