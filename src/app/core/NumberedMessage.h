#pragma once
// A numbered message, and the one shape in which every subsystem keeps its own.
//
// A check or an engine never shows anything: it returns the message that its dialog then shows
// in the numbered message box (number line, text, caption code) or asks about in the warning
// box. Each subsystem writes its messages once, as the rows of one table in its core folder's
// <Subsystem>Messages file (app/core/AppMessages, settlement/core/SettlementMessages,
// staged/core/StagedMessages): a name of the subsystem's message enum, the kind, the number, the
// caption code and the text. Its NumberedMessage overload gives the message of a name with the
// text's placeholders filled, in order, from the values passed:
//
//     NumberedMessage(CSettlementMessage::Ocr, {nLayer})
//
// Placeholders: "%d" an int, "%.Nf" a double with N decimals, "%g" a double in its shortest
// form (for values of any size, such as a damaged file's), "%'g" a double as the limit of a
// range (grouped by thousands, six significant digits, all integer digits of a larger limit),
// "%%" a percent sign. A stored quantity is passed in the project's display units with its unit
// and the decimals of its kind (CMessageUnits), and its "%g" writes it with those decimals and
// the unit after the number: "lies at %g" gives "lies at 41.010 ft", however many digits a
// conversion left; a value too large for fixed decimals, or one they would show as zero, gets
// six significant digits ("2.12791e+300", "-0.0004").
// Numbers are written by NumberText.h, free of the process locale. One number may name two
// messages, of different kinds (Error No.1005, Warning No.1005) or of the same kind with different
// texts.

#include "app/core/UnitFactors.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

// Caption codes of the numbered message box; any other code keeps its plain caption.
inline constexpr int POLICING_CAPTION_CAPACITY = 1000;    // "Conflict with Veldo capacity . . ."
inline constexpr int POLICING_CAPTION_RESTRICTION = 1201; // "Restriction . . ."

// The word that opens the number line.
enum class CMessageKind { Error, Warning, Restriction };

// A numbered message as the message box shows it.
struct CCheckMessage {
    std::string m_sErrorNo;     // number line, e.g. "Error No.1006"
    std::string m_sWhatIsWrong; // the message text; "\n" starts a new line
    int m_nCaptionCode = 0;

    bool operator==(const CCheckMessage&) const = default;
};

// A quantity in a message: its value in display units, the unit written after it (none when
// empty) and the decimals "%g" writes it with (-1: its shortest form).
struct CMessageQuantity {
    double dValue;
    std::string sUnit;
    int nDecimals = -1;
};

// Decimals of the kinds of quantity in messages: lengths and dimensionless factors as the
// analysis and drain dialogs show them, stresses as the tables do, coefficients of consolidation
// with the digits their small values need.
inline constexpr int kMessageLengthDecimals = 3;
inline constexpr int kMessageStressDecimals = 2;
inline constexpr int kMessageDiffusivityDecimals = 4;
inline constexpr int kMessageFactorDecimals = 3;

// A dimensionless factor in a message, written with kMessageFactorDecimals.
inline CMessageQuantity MessageFactor(double dFactor) {
    return {dFactor, std::string(), kMessageFactorDecimals};
}

// A value filled into a message text: an int for "%d", a double or a quantity for "%.Nf", "%g"
// and "%'g".
using CMessageValue = std::variant<int, double, CMessageQuantity>;

// The quantities of a message in the project's display units (nUnits 0 SI, otherwise English;
// UnitFactors.h), from stored SI values: lengths in m or ft, stresses in kPa or lb/ft²,
// coefficients of consolidation in m²/day or ft²/day, the powers in the caret form ("ft^2")
// when bCaretUnitLabels is 1.
class CMessageUnits {
public:
    CMessageUnits(int nUnits, int bCaretUnitLabels);
    CMessageQuantity Length(double dMetres) const;
    CMessageQuantity Stress(double dKpa) const;
    CMessageQuantity Diffusivity(double dSquareMetresPerDay) const;

private:
    int m_nUnits;
    bool m_bCaret;
    CUnitFactors m_factors;
};

// A row of a subsystem's message table. Number 0 leaves the number line at the kind alone
// ("Error").
template <class Name> struct CMessageRow {
    Name eName;
    CMessageKind eKind;
    int nNumber;
    int nCaptionCode;
    std::string_view sText;
};

// The message of the given kind, number, caption code and text, its placeholders filled from
// values.
CCheckMessage FormatNumberedMessage(CMessageKind eKind, int nNumber, int nCaptionCode,
                                    std::string_view sText,
                                    std::initializer_list<CMessageValue> values);

// The message of row eName of a subsystem's table, its placeholders filled from values.
template <class Name, std::size_t N>
CCheckMessage MessageFromTable(const CMessageRow<Name> (&rows)[N], Name eName,
                               std::initializer_list<CMessageValue> values) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const auto& r) { return r.eName == eName; });
    assert(row != std::end(rows) && "message missing from its table");
    if (row == std::end(rows))
        return {};
    return FormatNumberedMessage(row->eKind, row->nNumber, row->nCaptionCode, row->sText, values);
}
