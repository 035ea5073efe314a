#pragma once
// "About  Quarn Engineering": the maker's contact card, which can print itself on one page.
// The maker's data lives here; the About box and the start-up notice show parts of it.

#include "app/gui/COnePagePrintDlg.h"

#include <array>

inline constexpr const char* kMakerName = "Quarn Engineering, Inc.";
inline constexpr const char* kMakerStreet = "1200 Harbour Road, Suite 300";
inline constexpr const char* kMakerCity = "Riverton, CA 90000";
inline constexpr const char* kMakerCountry = "U.S.A.";
inline constexpr const char* kMakerTelephone = "+1 555 0100";
inline constexpr const char* kMakerFax = "+1 555 0101";
inline constexpr const char* kMakerEmail = "veldo@quarn.example";
inline constexpr const char* kMakerWebSite = "https://www.quarn.example/";
inline constexpr const char* kMakerUpdatePage = "https://www.quarn.example/veldo/updates";
inline constexpr const char* kMakerRightsLine = "All rights reserved.";

class CAboutCompanyDlg : public COnePagePrintDlg {
public:
    explicit CAboutCompanyDlg(QWidget* pParent = nullptr);

    // The card's lines as printed: the row (in line steps) and text of each, at x = 500
    // between two rules.
    struct CCardLine {
        int nRow;
        const char* pLabel; // nullptr for the address lines
        const char* pValue;
    };
    static const std::array<CCardLine, 8> kCardLines;

protected:
    void DrawPage(CDC& dc, int nLine, int nMargin) override;

private:
    void OnPrintAddress();
};
