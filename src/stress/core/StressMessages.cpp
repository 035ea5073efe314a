/*
 * Maps each stress-run message name to its numbered row: NumberedMessage hands the table, the name
 * and the values to MessageFromTable, which fills the row's printf-style fields with the values in
 * order, so each call must pass as many values as its text has fields.
 */
#include "stress/core/StressMessages.h"

namespace {

using enum CStressMessage;
using enum CMessageKind;

// One message a line, so that each text reads whole, as its box shows it.
// clang-format off
constexpr CMessageRow<CStressMessage> kMessages[] = {
    {NodeMode, Error, 2131, 0, "The node placement of the stress run (%d) is none of a horizontal line, a vertical line, a single point or a grid.\nPlease choose the nodes again."},
    {NodeCount, Error, 2132, 0, "A node count of the stress run is %d.\nNode counts should lie from 1 to 50.\nPlease correct the node counts."},
    {NodeCoordinate, Error, 2133, 0, "A coordinate of the analysis nodes is %g.\nCoordinates should lie from %'g to %'g.\nPlease correct the nodes."},
    {StressNotComputed, Error, 2134, 0, "The stresses at X = %.2f, Z = %.2f cannot be computed from the project's data.\nPlease check the geometry, the unit weights and the loads."},
    {SectionPosition, Error, 2141, 0, "A position of the analysed section is %g.\nPositions should lie from %'g to %'g.\nPlease correct the section."},
    {SurchargeSteps, Error, 2153, 0, "The surcharge diagram takes more than %d steps.\nPlease check the embankment geometry."},
};
// clang-format on

} // namespace

// The values follow the text's fields in order; NodeCoordinate, for example, takes three lengths:
// the coordinate, then the lower and the upper limit.
CCheckMessage NumberedMessage(CStressMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}
