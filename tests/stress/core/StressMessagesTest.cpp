// Every message of the table, with the number line, caption code and text its box shows: the one
// place where the tests spell these texts; the other tests name the message.
#include "stress/core/StressMessages.h"
#include "support/MessageTable.h"

#include <string>

namespace {

using enum CStressMessage;

TEST(StressMessages, EachNameGivesItsNumberCaptionAndText) {
    ExpectMessageTable({
        // clang-format off
        {NumberedMessage(NodeMode, {3}), "Error No.2131", 0, "The node placement of the stress run (3) is none of a horizontal line, a vertical line, a single point or a grid.\nPlease choose the nodes again."},
        {NumberedMessage(NodeCount, {3}), "Error No.2132", 0, "A node count of the stress run is 3.\nNode counts should lie from 1 to 50.\nPlease correct the node counts."},
        {NumberedMessage(NodeCoordinate, {1.5, -12345.0, 67890.0}), "Error No.2133", 0, "A coordinate of the analysis nodes is 1.5.\nCoordinates should lie from -12,345 to 67,890.\nPlease correct the nodes."},
        {NumberedMessage(StressNotComputed, {2.5, -3.25}), "Error No.2134", 0, "The stresses at X = 2.50, Z = -3.25 cannot be computed from the project's data.\nPlease check the geometry, the unit weights and the loads."},
        {NumberedMessage(SectionPosition, {1.5, -12345.0, 67890.0}), "Error No.2141", 0, "A position of the analysed section is 1.5.\nPositions should lie from -12,345 to 67,890.\nPlease correct the section."},
        {NumberedMessage(SurchargeSteps, {3}), "Error No.2153", 0, "The surcharge diagram takes more than 3 steps.\nPlease check the embankment geometry."},
        // clang-format on
    });
}

} // namespace
