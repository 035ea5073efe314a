#include "editors/core/EditorMessages.h"

#include <string>
#include <string_view>

namespace {

// A message of the editors. Number 0: the message has no number, and its number line shows the
// kind alone. "%d" in the text takes the one value of the message.
struct CEditorMessageEntry {
    CMessagePrefix eKind;
    int nNumber;
    int nCaptionCode;
    std::string_view sText;
};

constexpr CEditorMessageEntry kBoundaryFull = {
    CMessagePrefix::Error, 0, POLICING_CAPTION_CAPACITY,
    "This boundary already has %d points, as many as it can hold.\nDelete a point before "
    "adding another one."};

std::string_view KindText(CMessagePrefix eKind) {
    switch (eKind) {
    case CMessagePrefix::Warning:
        return "Warning";
    case CMessagePrefix::Restriction:
        return "Restriction";
    case CMessagePrefix::Error:
        break;
    }
    return "Error";
}

CCheckMessage Compose(const CEditorMessageEntry& entry, int nValue) {
    CCheckMessage message;
    message.m_sErrorNo = std::string(KindText(entry.eKind));
    if (entry.nNumber != 0)
        message.m_sErrorNo += " No." + std::to_string(entry.nNumber);
    std::string sText(entry.sText);
    if (const auto at = sText.find("%d"); at != std::string::npos)
        sText.replace(at, 2, std::to_string(nValue));
    message.m_sWhatIsWrong = std::move(sText);
    message.m_nCaptionCode = entry.nCaptionCode;
    return message;
}

} // namespace

CCheckMessage BoundaryFullMessage(int nCapacity) {
    return Compose(kBoundaryFull, nCapacity);
}
