#pragma once
// Pieces the drain input dialogs share: the formulas and symbols they show as rich text, the
// refresh of one computed field while its inputs are typed (refreshing every field would rewrite
// the one being typed, "0." becoming "0"), and the base of the three factor dialogs.

#include "app/core/NumberedMessage.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "platform/CDialog.h"

#include <initializer_list>
#include <string>

class QHBoxLayout;

// Writes a computed dValue into the dialog's read-only control nId with nDecimals decimals, as
// its data exchange shows it.
void ShowComputedValue(CDialog& dialog, int nId, double dValue, int nDecimals);

// The dialogs of dw, Fs and Fr': grey, with context help, a choice of method by radios and a
// TRUNCATE button that rounds the shown values. Drain sizes show in mm, in inches in English
// units.
class CDrainFactorDlg : public CDialog {
protected:
    CDrainFactorDlg(std::string sTemplateName, std::string sHelpTopic, const char* sCaption,
                    QWidget* pParent);

    // TRUNCATE (1058), the resource label, OK and Cancel.
    QHBoxLayout* ButtonRow();
    // Binds the method radios to OnMethodChosen.
    void BindMethodRadios(std::initializer_list<int> radios);
    // Sets m_dSizeFactor and m_sSizeUnit from the project's units.
    void SetSizeUnits();
    // OK refuses the value of edit nId: the message, then the edit gets the focus with its text
    // selected, where the value is to be mended.
    void RefuseField(const CCheckMessage& message, int nId);

    // A method radio was chosen: reads the controls, enables the controls of the chosen method
    // and refreshes.
    void OnMethodChosen();
    virtual void EnableMethodControls() = 0;
    virtual void OnTruncate() = 0;

    double m_dSizeFactor = 1.0; // shown drain sizes per m
    std::string m_sSizeUnit;    // "[ mm ]" or "[ inch ]"
};
