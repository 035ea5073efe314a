#pragma once
// Dialog data exchange: moves values between a dialog's members and its controls.
//
// Each DDX_ function exchanges one control, found by id, in the direction of the exchange.
// Reading stops at the first control whose text does not convert: the user is told why
// ("Please enter a number."), the control gets the focus with its text selected, and every
// later DDX_/DDV_ call of the same exchange does nothing, so the members after it keep their
// values. Numbers are written and parsed the C way whatever the process locale is.

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;
class CDialog;

// What a field or a table cell that takes a number is refused with when it holds none.
inline constexpr const char* kNotNumberPrompt = "Please enter a number.";

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool bSaveAndValidate);

    // Finds the control and makes it the one a refusal points at; nullptr once the exchange
    // has failed (then the caller does nothing).
    QWidget* PrepareCtrl(int nId);
    // Tells the user sPrompt, focuses and selects the prepared control, and stops the exchange.
    void Fail(const QString& sPrompt);
    bool Failed() const { return m_bFailed; }
    // The control that stopped the exchange, nullptr while none has.
    QWidget* RefusedControl() const { return m_bFailed ? m_pLastControl : nullptr; }

    const bool m_bSaveAndValidate; // true: controls to members

private:
    CDialog& m_dialog;
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// Edit or static text as a number or a string.
void DDX_Text(CDataExchange& dx, int nId, int& value);
void DDX_Text(CDataExchange& dx, int nId, double& value);
// An edit that shows the number with nDecimals fixed decimals. Reading keeps the value as it is
// while the edit still shows it, so that showing a value never rounds it; a changed text is read
// as typed.
void DDX_Text(CDataExchange& dx, int nId, double& value, int nDecimals);
void DDX_Text(CDataExchange& dx, int nId, std::string& value);
// Combo box as the text of its list: reading gives the chosen item's text (empty when none is
// chosen, or the typed text of an editable box); writing chooses the item whose text equals the
// value, or none when no item does (an editable box then shows the value).
void DDX_CBString(CDataExchange& dx, int nId, std::string& value);
// Checks on the value just read (only when reading).
void DDX_Check(CDataExchange& dx, int nId, int& value); // 0 unticked, 1 ticked, 2 indeterminate
// Radio group: the radios that share the parent of radio nFirstId, from it on in the order
// they were made; the value is the index of the ticked one, -1 for none.
void DDX_Radio(CDataExchange& dx, int nFirstId, int& value);
void DDV_MaxChars(CDataExchange& dx, const std::string& value, int nChars);
void DDV_MinMaxInt(CDataExchange& dx, int value, int nMin, int nMax);
void DDV_MinMaxDouble(CDataExchange& dx, double value, double dMin, double dMax);

// Text of any control that shows one (edit, static, button caption). An edit that is read-only
// or disabled shows the text set from its start.
QString GetControlText(const QWidget* pControl);
void SetControlText(QWidget* pControl, const QString& sText);
// Selects the whole text of a one-line edit the user may type into, to be typed over. A
// multi-line text (a description) keeps its caret: typed over, it would lose more than a value.
void SelectWholeText(QWidget* pControl);

// Conversions used by the exchange, locale-free: 15 significant digits for doubles; parsing
// accepts blanks around the number and one sign, and nothing else (no trailing text, no
// overflow, no infinity or NaN).
std::string FormatDouble(double value);
// The number with nDecimals fixed decimals, as edits with decimals and data tables show it: by the
// program's formatter once SetFixedTextRule has installed it, else "%.*f", locale-free.
std::string FormatFixed(double value, int nDecimals);
void SetFixedTextRule(std::string (*pFormat)(double value, int nDecimals));
std::optional<double> ParseDouble(std::string_view text);
// Whether an edit's text still shows value as the exchange writes it, with nDecimals fixed
// decimals or, for nDecimals below 0, in full: such a text is the value, not a typed one.
bool ShowsNumber(const QString& sText, double value, int nDecimals);
std::optional<int> ParseInt(std::string_view text);
// What the exchange would read from an edit now, without a word to the user: for an edit with
// nDecimals decimals (DDX_Text), value while the text still shows it, else the number typed;
// nothing while the text is not a number. For a window that compares what its fields show with
// what it computed from, as the user types.
std::optional<double> PeekNumber(const QWidget* pEdit, double value, int nDecimals);
std::optional<int> PeekInt(const QWidget* pEdit);
// Whether every edit of the list holds a number as the exchange reads it. A window that recomputes
// as the user types waits while one does not (a number half typed, a typing slip) rather than
// refusing it at each key; OK, or leaving the edit, refuses it once.
bool EditsHoldNumbers(const CDialog& dialog, std::span<const int> ids);
