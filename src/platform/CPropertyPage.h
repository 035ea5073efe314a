#pragma once
// CPropertyPage: one page of a CPropertySheet. A page is written like a dialog (ids,
// DoDataExchange, OnInitDialog), but the sheet decides when it lives:
// - its OnInitDialog runs the first time its tab is shown, never for a page the user does not
//   open (so a flag set there tells which pages were visited);
// - leaving it (another tab, or the sheet's OK) calls OnKillActive, which reads the controls;
//   when a field does not convert the page stays in front with that field focused; the sheet's
//   OK asks the other opened pages HoldsValidData and brings one that does not to the front;
// - the sheet's OK and Cancel call OnOK and OnCancel of every page that was initialised.
// Enter and Escape on a page are the sheet's; F1 is the page's own help topic.

#include "platform/CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    // sCaption is the page's tab label.
    CPropertyPage(std::string sTemplateName, QString sCaption, std::string sHelpTopic = {});

    const QString& GetCaption() const { return m_sCaption; }
    // The sheet the page was added to (nullptr before AddPage).
    CPropertySheet* GetSheet() const { return m_pSheet; }
    bool IsInitialized() const { return m_bInitialized; }

protected:
    // The page comes to the front. The base shows the members again on every activation but
    // the first, which the initialisation has done.
    virtual bool OnSetActive();
    // The page is about to be left; false keeps it in front. The base reads the controls and
    // refuses a table's cell that holds no number.
    virtual bool OnKillActive();
    // Whether OnKillActive would take what the page holds, asked without a word to the user of a
    // page that is not shown (the sheet's OK asks every opened page). The base: whether its
    // tables hold numbers, its fields having been read when it was left.
    virtual bool HoldsValidData() const;
    // The sheet ended with OK or Cancel. The bases do nothing: the data came in OnKillActive.
    void OnOK() override;
    void OnCancel() override;

    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    friend class CPropertySheet;

    QString m_sCaption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bInitialized = false;
    bool m_bActivatedBefore = false;
};
