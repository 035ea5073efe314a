/*
 * Carries dialog values between members and controls, and converts numbers locale-free. Each DDX_
 * function asks CDataExchange::PrepareCtrl for its control, which remembers that control and
 * returns nullptr once the exchange has failed. A refusal goes through Fail, which sets the flag
 * every later DDX_ and DDV_ call checks, so only the first refusal is shown. Formatting uses
 * to_chars and parsing uses from_chars. An optional formatter installed by SetFixedTextRule
 * replaces the fixed-decimal form. The Peek functions and EditsHoldNumbers reuse the same parsing
 * without any message.
 */
#include "platform/DataExchange.h"

#include "platform/CDialog.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <charconv>
#include <cmath>

CDataExchange::CDataExchange(CDialog& dialog, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_dialog(dialog) {}

QWidget* CDataExchange::PrepareCtrl(int nId) {
    // After a failure, every later DDX_ call gets nullptr and returns at once, so the refused
    // control keeps the focus Fail gave it.
    if (m_bFailed) {
        return nullptr;
    }
    // The control is remembered before it is used, so a DDV_ call that follows its DDX_ points its
    // refusal at that same control.
    m_pLastControl = m_dialog.GetDlgItem(nId);
    Q_ASSERT_X(m_pLastControl, "CDataExchange", "no control with that id");
    return m_pLastControl;
}

void CDataExchange::Fail(const QString& sPrompt) {
    m_bFailed = true;
    AfxMessageBox(sPrompt.toStdString(), MB_ICONEXCLAMATION);
    if (m_pLastControl) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        // The text refused is shown whole, a multi-line one too.
        if (auto* pText = qobject_cast<QPlainTextEdit*>(m_pLastControl))
            pText->selectAll();
        else
            SelectWholeText(m_pLastControl);
    }
}

void SelectWholeText(QWidget* pControl) {
    // A read-only edit is not selected, and any other kind of control is left as it is.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl); pEdit && !pEdit->isReadOnly())
        pEdit->selectAll();
}

// Edits, labels, multi-line texts and buttons are tried in that order; any other widget gives its
// window title, and a null pointer gives an empty string.
QString GetControlText(const QWidget* pControl) {
    if (auto* pEdit = qobject_cast<const QLineEdit*>(pControl)) {
        return pEdit->text();
    }
    if (auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        return pLabel->text();
    }
    if (auto* pText = qobject_cast<const QPlainTextEdit*>(pControl)) {
        return pText->toPlainText();
    }
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pControl)) {
        return pButton->text();
    }
    return pControl ? pControl->windowTitle() : QString();
}

void SetControlText(QWidget* pControl, const QString& sText) {
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        // A box just reached by Tab has its text selected, to be typed over: rewritten (a field
        // left before rewrites the dialog's boxes), it stays so.
        const bool bSelectedWhole =
            pEdit->hasFocus() && !pEdit->text().isEmpty() && pEdit->selectedText() == pEdit->text();
        // The whole-selection state is measured above, before setText changes the text and the
        // cursor.
        pEdit->setText(sText);
        // setText leaves the cursor at the end, so that a long value (a length converted to the
        // other units carries 15 digits) would show only its last digits: a box shows its value
        // from the start, the way it is read, unless the user is typing in it.
        const bool bTyping = pEdit->hasFocus() && !pEdit->isReadOnly();
        // Example: a focused box holding "12", wholly selected and rewritten to "12.5", is
        // selected again. A focused editable box with a caret keeps the cursor at the end. An
        // unfocused or read-only box goes to position 0.
        if (bSelectedWhole) {
            pEdit->selectAll();
        } else if (!bTyping) {
            pEdit->setCursorPosition(0);
        }
    } else if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        pLabel->setText(sText);
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pControl)) {
        pText->setPlainText(sText);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        pButton->setText(sText);
    } else if (pControl) {
        pControl->setWindowTitle(sText);
    }
}

// General form with 15 significant digits: 0.1 gives "0.1", 1e20 gives "1e+20" and 1.0/3 gives
// "0.333333333333333".
std::string FormatDouble(double value) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

namespace {
// Null until SetFixedTextRule installs a formatter; installing nullptr brings back the built-in
// fixed form.
std::string (*g_pFixedTextRule)(double, int) = nullptr;
} // namespace

void SetFixedTextRule(std::string (*pFormat)(double value, int nDecimals)) {
    g_pFixedTextRule = pFormat;
}

std::string FormatFixed(double value, int nDecimals) {
    if (g_pFixedTextRule) {
        return g_pFixedTextRule(value, nDecimals);
    }
    char buffer[400]; // the largest double written out in full, with its decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, nDecimals);
    // If to_chars still reports an error, the 15-digit general form is returned instead of a fixed
    // one.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : FormatDouble(value);
}

// With the built-in rule and 2 decimals, value 3.14159 is shown as "3.14": " 3.14 " matches after
// trimming, but "3.140" does not.
bool ShowsNumber(const QString& sText, double value, int nDecimals) {
    const std::string sShown = nDecimals < 0 ? FormatDouble(value) : FormatFixed(value, nDecimals);
    return sText.trimmed().toStdString() == sShown;
}

namespace {

// The number's characters without surrounding blanks and without a leading '+', which
// from_chars does not take; empty when nothing is left.
std::string_view NumberCore(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Example: "  +7 \n" is trimmed to "+7", and the '+' is then removed to leave "7".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // Only one leading '+' is removed, so "++5" still starts with a sign and from_chars refuses
    // it.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return {}; // "+-5" is not a number
        }
    }
    return text;
}

template <class T> std::optional<T> ParseWhole(std::string_view text) {
    text = NumberCore(text);
    T value{};
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text is accepted only when from_chars uses every character: "12abc" stops early, and an
    // out-of-range value returns an error code. An empty core, from blank input, is refused as
    // well.
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars for double accepts "inf" and "nan", so they are refused here after parsing.
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> PeekNumber(const QWidget* pEdit, double value, int nDecimals) {
    const QString sText = GetControlText(pEdit);
    // While the text still matches the formatted value, the unrounded value is returned; otherwise
    // the text is parsed, giving nothing when it is not a number.
    if (ShowsNumber(sText, value, nDecimals))
        return value;
    return ParseDouble(sText.toStdString());
}

std::optional<int> PeekInt(const QWidget* pEdit) {
    return ParseInt(GetControlText(pEdit).toStdString());
}

bool EditsHoldNumbers(const CDialog& dialog, std::span<const int> ids) {
    // Stops at the first id whose text is not a number; an empty list gives true.
    for (const int nId : ids) {
        if (!ParseDouble(GetControlText(dialog.GetDlgItem(nId)).toStdString()))
            return false;
    }
    return true;
}

namespace {

// Shared by the int and double DDX_Text. Writing formats a double with 15 significant digits and
// an int with QString::number. Reading parses the control's text; on failure it calls Fail with
// prompt and leaves value unchanged.
template <class T>
void ExchangeNumber(CDataExchange& dx, int nId, T& value,
                    std::optional<T> (*parse)(std::string_view), const char* prompt) {
    QWidget* pControl = dx.PrepareCtrl(nId);
    if (!pControl) {
        return;
    }
    if (!dx.m_bSaveAndValidate) {
        if constexpr (std::is_same_v<T, double>) {
            SetControlText(pControl, QString::fromStdString(FormatDouble(value)));
        } else {
            SetControlText(pControl, QString::number(value));
        }
        return;
    }
    const std::optional<T> parsed = parse(GetControlText(pControl).toStdString());
    if (!parsed) {
        dx.Fail(prompt);
        return;
    }
    value = *parsed;
}

} // namespace

void DDX_Text(CDataExchange& dx, int nId, int& value) {
    ExchangeNumber(dx, nId, value, &ParseInt, "Please enter an integer.");
}

void DDX_Text(CDataExchange& dx, int nId, double& value) {
    ExchangeNumber(dx, nId, value, &ParseDouble, kNotNumberPrompt);
}

void DDX_Text(CDataExchange& dx, int nId, double& value, int nDecimals) {
    QWidget* pControl = dx.PrepareCtrl(nId);
    if (!pControl) {
        return;
    }
    if (!dx.m_bSaveAndValidate) {
        SetControlText(pControl, QString::fromStdString(FormatFixed(value, nDecimals)));
    } else if (!ShowsNumber(GetControlText(pControl), value, nDecimals)) {
        // PrepareCtrl runs again inside for the same id, so a refusal still points at this
        // control.
        ExchangeNumber(dx, nId, value, &ParseDouble, kNotNumberPrompt);
    }
}

void DDX_Text(CDataExchange& dx, int nId, std::string& value) {
    QWidget* pControl = dx.PrepareCtrl(nId);
    if (!pControl) {
        return;
    }
    // Strings are taken as they stand, so reading text never fails the exchange.
    if (dx.m_bSaveAndValidate) {
        value = GetControlText(pControl).toStdString();
    } else {
        SetControlText(pControl, QString::fromStdString(value));
    }
}

void DDX_CBString(CDataExchange& dx, int nId, std::string& value) {
    // The cast gives nullptr for a control that is not a combo box, and for a failed exchange, and
    // then nothing is exchanged.
    auto* pBox = qobject_cast<QComboBox*>(dx.PrepareCtrl(nId));
    if (!pBox) {
        return;
    }
    if (dx.m_bSaveAndValidate) {
        value = pBox->currentText().toStdString();
        return;
    }
    const QString sText = QString::fromStdString(value);
    // findText gives -1 when no item matches, and index -1 clears the choice.
    pBox->setCurrentIndex(pBox->findText(sText, Qt::MatchExactly));
    if (pBox->isEditable()) {
        pBox->setEditText(sText);
    }
}

void DDX_Check(CDataExchange& dx, int nId, int& value) {
    // A check box, or a push-like one: a push button that stays in while checked.
    auto* pButton = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(nId));
    // A button that is not checkable is skipped in both directions.
    if (!pButton || !pButton->isCheckable()) {
        return;
    }
    // Only a three-state check box shows the indeterminate state.
    auto* pThreeState = qobject_cast<QCheckBox*>(pButton);
    // A check box without the third state is handled like any checkable button: writing 2 unticks
    // it, and reading never gives 2.
    if (pThreeState && !pThreeState->isTristate()) {
        pThreeState = nullptr;
    }
    if (dx.m_bSaveAndValidate) {
        const bool bIndeterminate =
            pThreeState && pThreeState->checkState() == Qt::PartiallyChecked;
        value = bIndeterminate ? 2 : pButton->isChecked() ? 1 : 0;
    } else if (pThreeState) {
        pThreeState->setCheckState(value == 1   ? Qt::Checked
                                   : value == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    } else {
        pButton->setChecked(value == 1);
    }
}

void DDX_Radio(CDataExchange& dx, int nFirstId, int& value) {
    QWidget* pFirst = dx.PrepareCtrl(nFirstId);
    if (!pFirst) {
        return;
    }
    const QList<QRadioButton*> siblings =
        pFirst->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // The group runs from the first radio to the last radio child of the same parent. Example:
    // with radios A, B, C and D and nFirstId naming B, the group is B, C and D, and a ticked D
    // reads as 2.
    const QList<QRadioButton*> group = siblings.mid(siblings.indexOf(pFirst));
    if (dx.m_bSaveAndValidate) {
        value = -1;
        // If several radios are ticked, the last one's index wins; if none is ticked, the value
        // stays -1.
        for (int i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked()) {
                value = i;
            }
        }
        return;
    }
    // A value outside 0 to size-1 unticks every radio of the group.
    for (int i = 0; i < group.size(); ++i) {
        // Auto-exclusive radios refuse to be unticked one by one; -1 unticks them all.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == value);
        group[i]->setAutoExclusive(true);
    }
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int nChars) {
    if (dx.Failed() || !dx.m_bSaveAndValidate) {
        return;
    }
    // Counts code points, not UTF-16 units: a character outside the Basic Multilingual Plane
    // counts as one.
    if (QString::fromStdString(value).toUcs4().size() > nChars) {
        dx.Fail(QString("Please enter no more than %1 characters.").arg(nChars));
    }
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int nMin, int nMax) {
    if (dx.Failed() || !dx.m_bSaveAndValidate) {
        return;
    }
    // Bounds are inclusive: with 1 and 10, both 1 and 10 pass and 11 is refused.
    if (value < nMin || value > nMax) {
        dx.Fail(QString("Please enter an integer between %1 and %2.").arg(nMin).arg(nMax));
    }
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double dMin, double dMax) {
    if (dx.Failed() || !dx.m_bSaveAndValidate) {
        return;
    }
    // The negated conjunction also refuses NaN, which compares false both ways. The bounds in the
    // prompt use FormatDouble, so 0.1 shows as "0.1".
    if (!(value >= dMin && value <= dMax)) {
        dx.Fail(QString("Please enter a number between %1 and %2.")
                    .arg(QString::fromStdString(FormatDouble(dMin)),
                         QString::fromStdString(FormatDouble(dMax))));
    }
}
