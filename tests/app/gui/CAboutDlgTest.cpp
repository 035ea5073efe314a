/*
 * Opens the about box through the modal runner, reads its maker label, opens the company card and
 * the disclaimer from its buttons, and checks the three captions in the order the dialogs were
 * shown.
 */
#include "app/gui/CAboutDlg.h"

#include "app/gui/CAboutCompanyDlg.h"
#include "platform/ModalRunner.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(CAboutDlg, ShowsMakerAndOpensContactCardAndDisclaimer) {
    CModalRunner::Reset();
    std::string sMaker;
    CModalRunner::Expect("IDD_ABOUTBOX", [&](QDialog& about) {
        sMaker = GetDlgItem<QLabel>(about, 1055)->text().toStdString();
        // This dialog creates no control 1154, so GetDlgItem finds nothing.
        EXPECT_EQ(GetDlgItem(about, 1154), nullptr);
        GetDlgItem<QPushButton>(about, 1313)->click();
        GetDlgItem<QPushButton>(about, 1314)->click();
        GetDlgItem<QPushButton>(about, IDOK)->click();
    });
    // Each child dialog is closed with OK, so the about box resumes and its own OK ends DoModal
    // with IDOK.
    auto pressOk = [](QDialog& dialog) { GetDlgItem<QPushButton>(dialog, IDOK)->click(); };
    CModalRunner::Expect("IDD_ABOUT_COMPANY", pressOk);
    CModalRunner::Expect("IDD_DISCLAIMER", pressOk);

    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_EQ(sMaker, kMakerName);
    const std::vector<CShownModal>& shown = CModalRunner::Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].sCaption, "About Veldo");
    EXPECT_EQ(shown[1].sCaption, "About  Quarn Engineering");
    EXPECT_EQ(shown[2].sCaption, "D I S C L A I M E R");
}
