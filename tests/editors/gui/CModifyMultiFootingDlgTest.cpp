// The footings editor: the plan drawn to scale, the table in display units, what OK and Cancel
// store, and its note. The plan is painted at 500 x 400 (SectionClient.h): 20 pixels per metre,
// the plan origin (the reference point, Y 0) at (300, 184).
#include "editors/gui/CModifyMultiFootingDlg.h"
#include "app/core/AppMessages.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "editors/core/EditorMessages.h"
#include "support/EditorDialogTest.h"

namespace {

constexpr int kGrid = 1422;

class MultiFootingDlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        theApp.m_nUnits = 0;
        theApp.m_nGeometryType = 0;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, kGrid); }
    int Run(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_MULTI_FOOTING", std::move(script));
        CModifyMultiFootingDlg dlg;
        return dlg.DoModal();
    }
};

TEST_F(MultiFootingDlg, FootingCoversItsScaledRectangleInThePlan) {
    // L 2 m, B 1 m, 1 m right of the reference point on Y 0.
    theApp.m_dFootingL[0] = 2.0;
    theApp.m_dFootingB[0] = 1.0;
    theApp.m_dFootingX[0] = theApp.m_dRefX + 1.0;
    theApp.m_dFootingY[0] = 0.0;
    Run([](QDialog& dialog) {
        const CDCRecorder picture = Picture(dialog);
        const CDCRecord* pFooting = nullptr;
        for (const CDCRecord& record : picture.m_records) {
            if (record.m_eOp == CDCOp::Rectangle)
                pFooting = &record;
        }
        ASSERT_NE(pFooting, nullptr);
        EXPECT_EQ(pFooting->m_logical, (std::vector<CPoint>{{300, 174}, {340, 194}}));
        EXPECT_EQ(pFooting->m_brush.m_crColor, PaletteColor(theApp.m_nEmbankColor[0]));
        // Its number, then the origin note with the ground's elevation at the reference node.
        const std::vector<std::string> texts = TextsOf(picture);
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"X", "Y", "1", "( X=100.00,  Y=0.0,  Z=100.00 )"}));
        // The ground seen from above fills the client area first.
        EXPECT_EQ(picture.m_records[0].m_eOp, CDCOp::FillRect);
        Press(dialog, Qt::Key_Escape);
    });
}

TEST_F(MultiFootingDlg, EnglishLoadIsStoredInKilopascalsAndOkMarksTheProjectChanged) {
    theApp.m_nUnits = 1;
    theApp.m_nFootings = 2;
    EXPECT_EQ(Run([](QDialog& dialog) {
                  const CDatatblCell length = Grid(dialog).GetCells().GetCell(1, 0);
                  EXPECT_NEAR(length.GetValue().ToDouble().value_or(0), 3.28084, 1e-12);
                  TypeIntoCell(Grid(dialog), 1, 4, "2088.46");
                  TypeIntoCell(Grid(dialog), 0, 2, "656.168");
                  Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_NEAR(theApp.m_dFootingQ[1], 100.0, 1e-9);
    EXPECT_NEAR(theApp.m_dFootingX[0], 200.0, 1e-9);
    EXPECT_NEAR(theApp.m_dFootingL[1], 1.0, 1e-12);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MultiFootingDlg, CancelAfterEditsAndZoomsLeavesTheProjectAsItWas) {
    Run([](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 0, "7");
        Click(dialog, 1180);
        // The drawing shows the typed length at the new scale: 7 m x 22 px.
        int nWidth = 0;
        for (const CDCRecord& record : Picture(dialog).m_records) {
            if (record.m_eOp == CDCOp::Rectangle)
                nWidth = record.m_logical[1].x - record.m_logical[0].x;
        }
        EXPECT_EQ(nWidth, 154);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(theApp.m_dFootingL[0], 1.0);
    EXPECT_EQ(theApp.m_dSavedScale, 1.0);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(MultiFootingDlg, OkRefusesWhatTheRunRefusesWithItsMessageAtThatCell) {
    // The run's limits: sizes 0 to 100,000 m, centres within ±10,000,000 m, loads within
    // ±1,000,000 kPa. The message names the value in the project's units, as the run would. A
    // cell that holds no number is named by its footing and column.
    using enum CAppMessage;
    const CMessageUnits kSi(0, 0);
    const struct {
        int nUnits, nRow, nColumn;
        const char* sTyped;
        CCheckMessage expected;
    } cases[] = {
        {0, 1, 0, "-2",
         NumberedMessage(FootingSize, {2, kSi.Length(-2.0), kSi.Length(0.0), kSi.Length(1e5)})},
        {1, 0, 1, "-3.28084",
         NumberedMessage(FootingSize,
                         {1, CMessageQuantity{-3.28084, "ft", 3}, CMessageQuantity{0.0, "ft"},
                          CMessageQuantity{328084.0, "ft"}})},
        {0, 1, 3, "2e7",
         NumberedMessage(FootingCentre, {2, kSi.Length(2e7), kSi.Length(-1e7), kSi.Length(1e7)})},
        {0, 0, 4, "-1000001",
         NumberedMessage(FootingLoad,
                         {1, kSi.Stress(-1000001.0), kSi.Stress(-1e6), kSi.Stress(1e6)})},
        {0,
         0,
         3,
         "north",
         {"Error No.2123",
          "The Y of the center of footing # 1 is not a number.\nPlease enter a number."}},
        {1,
         1,
         0,
         "-",
         {"Error No.2123",
          "The length L (in X direction) of footing # 2 is not a number.\nPlease enter a number."}},
        {0,
         1,
         4,
         "1e",
         {"Error No.2123", "The load q of footing # 2 is not a number.\nPlease enter a number."}},
        // A number blanked out is no number: it neither moves a footing to 0 nor unloads it.
        {0, 0, 1, "", NumberedMessage(CEditorMessage::FootingWidthNotNumber, {1})},
        {1, 1, 4, "", NumberedMessage(CEditorMessage::FootingLoadNotNumber, {2})},
        {0, 0, 2, " ", NumberedMessage(CEditorMessage::FootingCentreXNotNumber, {1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sTyped);
        CModalRunner::Reset();
        theApp.m_nUnits = c.nUnits;
        theApp.m_nFootings = 2;
        theApp.m_dFootingL.fill(1.0);
        theApp.m_dFootingQ.fill(100.0);
        Run([&c](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), c.nRow, c.nColumn, c.sTyped);
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            QTableWidget* pTable = Grid(dialog).TableWidget();
            EXPECT_EQ(pTable->currentRow(), c.nRow);
            EXPECT_EQ(pTable->currentColumn(), c.nColumn);
            EXPECT_TRUE(pTable->hasFocus());
            Press(dialog, Qt::Key_Escape);
        });
        const std::vector<std::string> shown = ShownNumberedMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], ShownLine(c.expected));
        // Nothing stored.
        EXPECT_EQ(theApp.m_dFootingL[1], 1.0);
        EXPECT_EQ(theApp.m_dFootingB[0], 1.0);
        EXPECT_EQ(theApp.m_dFootingX[0], 100.0);
        EXPECT_EQ(theApp.m_dFootingQ[0], 100.0);
        EXPECT_EQ(theApp.m_dFootingQ[1], 100.0);
        EXPECT_FALSE(m_pDoc->IsModified());
    }
}

TEST_F(MultiFootingDlg, QuestionButtonShowsTheNote) {
    Run([](QDialog& dialog) {
        CModalRunner::Expect("IDD_FYI4", KeyScript(Qt::Key_Escape));
        Click(dialog, 1403);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(CModalRunner::Shown().at(1).sCaption, "Multiple Footings -- Note");
}

} // namespace
