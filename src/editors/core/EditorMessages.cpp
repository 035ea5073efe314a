#include "editors/core/EditorMessages.h"

namespace {

using enum CEditorMessage;
using enum CMessageKind;

// clang-format off
constexpr CMessageRow<CEditorMessage> kMessages[] = {
    {BoundaryFull, Error, 0, POLICING_CAPTION_CAPACITY, "This boundary already has %d points, as many as it can hold.\nDelete a point before adding another one."},
};
// clang-format on

} // namespace

CCheckMessage NumberedMessage(CEditorMessage eName, std::initializer_list<CMessageValue> values) {
    return MessageFromTable(kMessages, eName, values);
}
