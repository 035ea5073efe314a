#pragma once
// What the sixteen notices share: a caption, a white or orange background with black text, a
// text (rich text, so that equations and small pictures need no bitmaps), an optional check
// box 1318 tied to one information-box flag, and "&RETURN" or "&OK" (IDOK) at the bottom.
//
// How the check box and its flag behave depends on the kind of notice:
// - TurnOff (the four orange notices): starts unticked; OK writes "NOSHOW" when it is ticked
//   and otherwise leaves the flag alone.
// - Setting (how-to and staged-construction help): starts ticked when the flag is "NOSHOW";
//   OK writes the flag from it.
// - HiddenSetting (simple/complex help): as Setting, but the box is hidden, so OK writes the
//   flag back as it found it.
// Escape and the close box never touch a flag.

#include "platform/CDialog.h"

#include <QString>
#include <string>

class CNoticeDlg : public CDialog {
public:
    enum class CFlagBox { None, TurnOff, Setting, HiddenSetting };

    struct CNoticeLook {
        const char* sTemplate; // resource label
        const char* sCaption;
        COLORREF background;
        const char* sOkCaption;      // "&RETURN" or "&OK"
        bool bIdLabelHidden = false; // the label is created hidden instead of following the rule
        const char* sHelpTopic = ""; // "::/Topic.htm" of F1, "" for none
    };

    int m_bDoNotShowAgain = 0; // check box 1318

protected:
    // A notice without check box.
    CNoticeDlg(const CNoticeLook& look, const QString& sText, QWidget* pParent);
    // A notice whose check box sBoxCaption governs *pFlag (a member of theApp).
    CNoticeDlg(const CNoticeLook& look, const QString& sText, CFlagBox eBox,
               const QString& sBoxCaption, std::string* pFlag, QWidget* pParent);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    // Places a button left of the OK button.
    void AddButtonBeforeOk(int nId, const QString& sCaption);

private:
    CFlagBox m_eBox;
    std::string* m_pFlag;
};
