// The approximate-3D dialog: inputs in display units, the view buttons, the drawn sections and
// OK with its focus rule.
#include "editors/gui/CIsometricDlg.h"

#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int kCrestLength = 1131;
constexpr int kEndSlopeAngle = 1133;

class IsometricDialog : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        // One layer of one point 2 m above the reference level, in Red4.
        theApp.m_dRefX = 0.0;
        theApp.m_dRefZ = 0.0;
        theApp.m_dEmbX1[0] = -6.0;
        theApp.m_dEmbX2[0] = 6.0;
        theApp.m_dEmbXWork[0][0] = 0.0;
        theApp.m_dEmbZWork[0][0] = 2.0;
        theApp.m_nEmbankColor[0] = 33;
        theApp.m_dIsometricScale = 1.0;
    }
    static int ColouredLines(CIsometricDlg& dlg) {
        QImage image(700, 500, QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dlg.DrawIsometric(dc, 700, 500);
        return static_cast<int>(std::count_if(
            recorder.m_records.begin(), recorder.m_records.end(), [](const CDCRecord& r) {
                return r.m_eOp == CDCOp::LineTo && r.m_pen.m_crColor == RGB(205, 39, 64);
            }));
    }
};

TEST_F(IsometricDialog, EnglishCrestOfTwentyMetresDrawsNineteenInnerSections) {
    theApp.m_nUnits = 1;
    theApp.m_dEmbCrestLengthY = 20.0;
    theApp.m_dEmbEndSlopeAngle = 89.99; // toes under the crest ends: no end-slope sections
    CModalRunner::Expect("IDD_ISOMETRIC", [](QDialog& dialog) {
        auto& dlg = static_cast<CIsometricDlg&>(dialog);
        EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, kCrestLength)->text(), "65.6168");
        EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, 1134)->text(), "3.28084");
        EXPECT_EQ(GetDlgItem<QComboBox>(dialog, 1138)->count(), 3); // All Layers, 1, 2
        // 19 sections between the ends, two lines each (ground end, point, ground end).
        EXPECT_EQ(ColouredLines(dlg), 19 * 2);
        // Only layer 2 highlighted: layer 1 draws no coloured section.
        auto* pList = GetDlgItem<QComboBox>(dialog, 1138);
        pList->setCurrentIndex(2);
        emit pList->activated(2);
        EXPECT_EQ(dlg.m_nHighlightLayer, 2);
        EXPECT_EQ(ColouredLines(dlg), 0);
        // A spacing of zero draws no sections between the ends.
        pList->setCurrentIndex(0);
        emit pList->activated(0);
        dlg.m_dSectionSpacing = 0.0;
        EXPECT_EQ(ColouredLines(dlg), 0);
        Click(dlg, IDCANCEL);
    });
    CIsometricDlg dlg;
    dlg.m_nLayers = 2;
    dlg.m_nLayerPoints = {1, 1};
    dlg.DoModal();
}

TEST_F(IsometricDialog, ViewButtonsStopAtTheirLimits) {
    CModalRunner::Expect("IDD_ISOMETRIC", [](QDialog& dialog) {
        auto& dlg = static_cast<CIsometricDlg&>(dialog);
        for (int i = 0; i < 10; ++i)
            Click(dlg, 1135);
        EXPECT_EQ(dlg.m_angles.m_dAngleX, 170.0);
        EXPECT_EQ(dlg.m_angles.m_dAngleY, 50.0);
        EXPECT_EQ(dlg.m_angles.m_dAngleZ, 70.0);
        Click(dlg, 1137);
        EXPECT_EQ(dlg.m_angles.m_dAngleX, 150.0);
        Click(dlg, 1180);
        Click(dlg, 1023);
        Click(dlg, IDCANCEL);
    });
    CIsometricDlg dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(theApp.m_dIsometricScale, 1.1);
}

TEST_F(IsometricDialog, EnterMovesBetweenTheInputsAndOkStoresMetres) {
    theApp.m_nUnits = 1;
    CModalRunner::Expect("IDD_ISOMETRIC", [](QDialog& dialog) {
        auto& dlg = static_cast<CIsometricDlg&>(dialog);
        auto* pLength = GetDlgItem<QLineEdit>(dialog, kCrestLength);
        pLength->setText("100");
        pLength->setFocus();
        Press(dlg, Qt::Key_Return);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kEndSlopeAngle);
        GetDlgItem<QLineEdit>(dialog, kEndSlopeAngle)->setText("30");
        Press(dlg, Qt::Key_Return);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kCrestLength);
        EXPECT_TRUE(dlg.isVisible());
        Click(dlg, IDOK);
    });
    CIsometricDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(theApp.m_dEmbCrestLengthY, 100.0 / 3.28084);
    EXPECT_EQ(theApp.m_dEmbEndSlopeAngle, 30.0);
}

// A number is typed key by key; on its way it may read "-", "1e" or nothing, or hold a slip to be
// mended ("4x"), which is no fault yet: no box, and no key lost.
TEST_F(IsometricDialog, ANumberOnItsWayIsNotRefusedWhileTyped) {
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_ISOMETRIC", [](QDialog& dialog) {
        for (const char* sPart : {"-", "+", ".", "1e", "2.5E-", "-.5e+", "4x"})
            TypeInto(dialog, kCrestLength, sPart);
        QTest::keyClick(GetDlgItem(dialog, kCrestLength), Qt::Key_Backspace);
        TypeInto(dialog, kCrestLength, "1e2");
        TypeInto(dialog, kEndSlopeAngle, "-5");
        Click(dialog, IDOK);
    });
    CIsometricDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(CModalRunner::Shown().size(), 1u) << "no box";
    EXPECT_EQ(theApp.m_dEmbCrestLengthY, 100.0);
    EXPECT_EQ(theApp.m_dEmbEndSlopeAngle, -5.0);
}

// Still not a number when the edit is left, or when OK is clicked from it: one box, the focus
// back in the edit, nothing stored.
TEST_F(IsometricDialog, ANumberLeftUnfinishedIsRefusedOnceOnLeavingOrAtOk) {
    theApp.m_dEmbCrestLengthY = 30.0;
    for (const bool bByOk : {false, true}) {
        SCOPED_TRACE(bByOk ? "OK" : "Tab");
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_ISOMETRIC", [bByOk](QDialog& dialog) {
            TypeInto(dialog, kCrestLength, "1e");
            CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
            if (bByOk)
                Click(dialog, IDOK);
            else
                Press(dialog, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), kCrestLength);
            Press(dialog, Qt::Key_Escape);
        });
        CIsometricDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(CModalRunner::Shown().size(), 2u);
        EXPECT_EQ(CModalRunner::Shown()[1].texts,
                  (std::vector<std::string>{"Please enter a number."}));
        EXPECT_EQ(theApp.m_dEmbCrestLengthY, 30.0);
    }
}

} // namespace
