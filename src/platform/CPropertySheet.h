#pragma once
// CPropertySheet: a modal dialog of tabbed pages with OK, Cancel, Apply and Help at the bottom.
// Pages are objects owned by the derived sheet (usually members), added with AddPage in its
// constructor; DoModal shows the start page. The modal runner knows every sheet as
// "PropertySheet".
//
// The tab bar is control 12320 (GetTabControl); the buttons are IDOK, IDCANCEL, 12321
// (Apply, disabled) and 9 (Help, which opens the help's start page). They sit in a bar below
// the pages without a layout, so a sheet's OnInitDialog may move or hide them; by default
// they are right-aligned, 75 pixels wide. The sheet is as wide as its widest page: tabs that do
// not fit scroll, with arrow buttons at the bar's end. F1 anywhere in the sheet opens the
// active page's topic.
//
// Ctrl+Tab and Ctrl+PageDown bring the next page to the front, Ctrl+Shift+Tab and Ctrl+PageUp
// the previous one, round from the last to the first and back, wherever the focus is in the
// sheet. The tab bar is in the Tab order and takes the focus when a tab is clicked; there Left
// and Right turn the pages too. Every turn, by the mouse, the wheel or a key, goes through
// SetActivePage: a cell editor still open is closed, its text stored, and a page that then
// refuses to be left stays in front, its tab shown.
//
// The sheet opens with the focus in the first field of its start page.
//
// The close box and Alt+F4 reach OnSysCommand(SC_CLOSE), which cancels unless a sheet
// overrides it.

#include "platform/CPropertyPage.h"

#include <vector>

class QStackedWidget;
class QTabBar;

inline constexpr int ID_APPLY_NOW = 12321;
inline constexpr int IDHELP = 9;
inline constexpr int kSheetTabControl = 12320;
inline constexpr unsigned SC_CLOSE = 0xF060;

class CPropertySheet : public CDialog {
    Q_OBJECT
public:
    explicit CPropertySheet(const QString& sCaption, QWidget* pParent = nullptr,
                            int nSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const { return m_pages.at(nPage); }
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const;
    // Brings a page to the front, after the current page agreed to be left (an open cell editor
    // closed first); false if it did not.
    bool SetActivePage(int nPage);
    QTabBar* GetTabControl() const { return m_pTabs; }
    void SetTitle(const QString& sTitle) { setWindowTitle(sTitle); }

protected:
    // The base shows the start page and places the buttons.
    bool OnInitDialog() override;
    // A cell being typed into is closed and the active page read first; if it refuses, the sheet
    // stays open. So it does when another page that was opened holds a value it would refuse:
    // that page comes to the front and refuses it.
    void OnOK() override;
    void OnCancel() override;
    // F1: the active page's help topic.
    void OnHelp() override;
    virtual void OnSysCommand(unsigned nID);

    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnTabChanged(int nIndex);
    // The page nStep places on from the active one, round the ends, if the active page agrees to
    // be left.
    void TurnPage(int nStep);
    void ActivatePage(int nPage);

    std::vector<CPropertyPage*> m_pages;
    QTabBar* m_pTabs;
    QStackedWidget* m_pStack;
    QWidget* m_pButtonBar;
    int m_nSelectPage;
    int m_nActive = -1;
};
