// The foundation soil editors as a user opens them: their tabs, the captions their pages set,
// the labels of the fields, the Enter walk, the refused close box and move, and a
// half-typed number.
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "foundation/gui/CFoundSoilSheet.h"
#include "foundation/gui/CSoils01To20Dlg.h"
#include "foundation/gui/CSoils21To40Dlg.h"
#include "foundation/gui/CSoils41To50Dlg.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"
#include "support/ShellTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace {

using ::testing::ElementsAre;

using FoundSoilEditor = CProjectDialogTest;

// Swallows the paint events of the widgets it filters.
class CPaintBlocker : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* pEvent) override { return pEvent->type() == QEvent::Paint; }
};

CFoundSoilSheet& Sheet(QDialog& dialog) {
    return static_cast<CFoundSoilSheet&>(dialog);
}

TEST_F(FoundSoilEditor, TheSheetsShowTheTabsOfTheirSoilsAndPagesSetTheirCaptions) {
    struct CCase {
        int m_nSoils;
        CFoundationSheet m_eSheet;
        int m_nTabs;
        const char* m_pszFirst;
        const char* m_pszLast;
        int m_nFocusPage;
        const char* m_pszCaption;
    };
    const CCase cases[] = {
        {35, CFoundationSheet::Soils21To40, 15, "Soil #21", "Soil #35", 0,
         "Foundation -- Upper boundary of soil #21"},
        {40, CFoundationSheet::Soils21To40, 20, "Soil #21", "Soil #40", 16,
         "Foundation -- Upper boundary of soil #37"},
        {45, CFoundationSheet::Soils41To50, 5, "Soil #41", "Soil #45", 0,
         "Foundation -- Upper boundary of soil #41"},
        {3, CFoundationSheet::Soils01To20, 3, "Soil #1", "Soil #3", 0,
         "Foundation -- Upper boundary of top layer"},
    };
    for (const CCase& c : cases) {
        theApp.m_nGeomFoundationLayers = c.m_nSoils;
        CModalRunner::Expect("PropertySheet", [&c](QDialog& dialog) {
            CFoundSoilSheet& sheet = Sheet(dialog);
            QTabBar* pTabs = sheet.GetTabControl();
            ASSERT_EQ(pTabs->count(), c.m_nTabs);
            EXPECT_EQ(pTabs->tabText(0), c.m_pszFirst);
            EXPECT_EQ(pTabs->tabText(c.m_nTabs - 1), c.m_pszLast);
            const int nPage = c.m_nFocusPage;
            ASSERT_TRUE(sheet.SetActivePage(nPage));
            sheet.Page(nPage).GetDlgItem(kIdDescription)->setFocus();
            sheet.Page(nPage).GetDlgItem(kIdUnitWeight)->setFocus();
            EXPECT_EQ(sheet.windowTitle().toStdString(), c.m_pszCaption);
            Click(dialog, IDCANCEL);
        });
        CFoundSoilsDlg editor(c.m_eSheet);
        editor.DoModal();
    }
}

// The texts of the page's labels, in the order they were made.
std::vector<std::string> LabelTexts(const QWidget& page) {
    std::vector<std::string> texts;
    for (const QLabel* pLabel : page.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts.push_back(pLabel->text().toStdString());
    return texts;
}

// Opens the editor of soils 1 and 2 and acts on its sheet, which is then cancelled.
void EditTwoSoils(const std::function<void(CFoundSoilSheet& sheet)>& act) {
    theApp.m_nGeomFoundationLayers = 2;
    CModalRunner::Expect("PropertySheet", [&act](QDialog& dialog) {
        act(Sheet(dialog));
        Click(dialog, IDCANCEL);
    });
    CSoils01To20Dlg editor;
    editor.DoModal();
}

TEST_F(FoundSoilEditor, ThePagesLabelTheirFieldsWithTheirSymbols) {
    theApp.m_nUnits = 0;
    EditTwoSoils([](CFoundSoilSheet& sheet) {
        for (int nPage : {0, 1}) {
            ASSERT_TRUE(sheet.SetActivePage(nPage));
            EXPECT_THAT(
                LabelTexts(sheet.Page(nPage)),
                ::testing::IsSupersetOf(
                    {"Wet unit weight,", "\u03b3", "[kN/m \u00b3]", "Poisson's Ratio,", "\u03bc",
                     "Description of Soil :", "Nodal points defining the surface :"}))
                << "page " << nPage;
        }
    });
}

// After a click into a cell the focus is on the table's cell view: Enter walks on from there as
// from the table itself, to the description and on to the unit weight.
TEST_F(FoundSoilEditor, EnterAfterAClickIntoTheTableWalksOnToTheDescription) {
    EditTwoSoils([](CFoundSoilSheet& sheet) {
        QTableWidget* pTable = sheet.Page(0).GetDlgItem<CDatatbl5>(kIdPointTable)->TableWidget();
        ASSERT_GT(pTable->rowCount(), 0);
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {},
                          pTable->visualItemRect(pTable->item(0, 1)).center());
        ASSERT_EQ(QApplication::focusWidget(), pTable);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kIdDescription);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kIdUnitWeight);
        EXPECT_TRUE(sheet.isVisible()) << "Enter never closes the sheet from a field";
    });
}

// The sheet stays where it was placed: a move of its window, as a drag of the title bar makes,
// puts it back.
TEST_F(FoundSoilEditor, TheSheetCannotBeMoved) {
    EditTwoSoils([](CFoundSoilSheet& sheet) {
        const QPoint placed = sheet.pos();
        sheet.move(placed + QPoint(120, 80));
        EXPECT_EQ(sheet.pos(), placed);
    });
}

// A half-typed number is left alone while the page repaints and the pointer moves; leaving
// the page asks for a number once.
TEST_F(FoundSoilEditor, AHalfTypedNumberIsRefusedOnlyWhenThePageIsLeft) {
    theApp.m_nGeomFoundationLayers = 2;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        CFoundSoilSheet& sheet = Sheet(dialog);
        CFoundSoilPage& page = sheet.Page(0);
        QWidget* pField = page.GetDlgItem(kIdUnitWeight);
        pField->setFocus();
        SetControlText(pField, "1e");
        page.repaint();
        QTest::mouseMove(&page, QPoint(500, 200));
        page.repaint();
        EXPECT_EQ(GetControlText(pField), "1e");
        sheet.GetTabControl()->setCurrentIndex(1); // refused, with one message
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible()) << "the close box is refused";
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
    CSoils01To20Dlg editor;
    editor.DoModal();
}

// The unit weight shows with the two decimals of every unit weight (18 kN/m³ x 6.365627 =
// 114.581286 lb/ft³), keeps that text while the pointer moves, and is stored as it was unless
// the user types another; a typed one is shown as typed.
TEST_F(FoundSoilEditor, TheUnitWeightShowsTwoDecimalsAndKeepsItsValue) {
    theApp.m_nGeomFoundationLayers = 2;
    theApp.m_nUnits = 1;
    theApp.m_dFoundUnitWeight[0] = 18.0;
    theApp.m_dFoundUnitWeight[1] = 19.0;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        CFoundSoilSheet& sheet = Sheet(dialog);
        QWidget* pFirst = sheet.Page(0).GetDlgItem(kIdUnitWeight);
        EXPECT_EQ(GetControlText(pFirst), "114.58");
        QTest::mouseMove(&sheet.Page(0), QPoint(500, 200));
        EXPECT_EQ(GetControlText(pFirst), "114.58");
        ASSERT_TRUE(sheet.SetActivePage(1));
        QWidget* pSecond = sheet.Page(1).GetDlgItem(kIdUnitWeight);
        EXPECT_EQ(GetControlText(pSecond), "120.95"); // 120.946913
        SetControlText(pSecond, "120.125");
        QTest::mouseMove(&sheet.Page(1), QPoint(500, 200));
        EXPECT_EQ(GetControlText(pSecond), "120.125");
        Click(dialog, IDOK);
    });
    CSoils01To20Dlg editor;
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dFoundUnitWeight[0], 18.0);
    EXPECT_DOUBLE_EQ(theApp.m_dFoundUnitWeight[1], 120.125 / 6.365627);
}

// The pointer over the section shows where it is with the cross cursor; with Add armed a click
// puts a point into the table, and Cancel takes it away again.
TEST_F(FoundSoilEditor, TheMouseReadsOutThePositionAndAddsAPoint) {
    theApp.m_nGeomFoundationLayers = 2;
    theApp.m_nUnits = 0;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        CFoundSoilSheet& sheet = Sheet(dialog);
        ASSERT_TRUE(sheet.SetActivePage(1));
        CFoundSoilPage& page = sheet.Page(1);
        page.repaint();
        const int nRows = page.RowCount();
        // A drawing of 400 x 200 at zoom 1 around the reference point (100 m, 100 m): 10 pixels
        // per metre with that point at (0.6 x 400, 0.46 x 200) = (240, 92), so the pixel
        // (300, 150) of the drawing is X = 100 + 60 / 10 = 106 m and Z = 100 - 58 / 10 = 94.2 m.
        page.m_core.m_nClientWidth = 400;
        page.m_core.m_nClientHeight = 200;
        page.m_core.m_dZoom = 1.0;
        page.m_core.m_dRefPointX = 100.0;
        page.m_core.m_dRefPointZ = 100.0;
        CPaintBlocker noPaint; // a paint would take the client size from the screen again
        page.installEventFilter(&noPaint);
        const QPoint at = page.DrawingArea().topLeft() + QPoint(300, 150);
        QTest::mouseMove(&page, at);
        page.removeEventFilter(&noPaint);
        EXPECT_EQ(page.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(GetControlText(page.GetDlgItem(kIdCursorX)), "X = 106.00 m.");
        EXPECT_EQ(GetControlText(page.GetDlgItem(kIdCursorZ)), "Z = 94.20 m.");
        Click(page, 1203);
        QTest::mouseClick(&page, Qt::LeftButton, {}, at);
        EXPECT_EQ(page.RowCount(), nRows + 1);
        EXPECT_EQ(theApp.m_nFoundPtsWork[1], nRows + 1);
        Click(dialog, IDCANCEL);
    });
    CSoils01To20Dlg editor;
    editor.DoModal();
    // Cancelled: the point is in no row that the merges and drawings read.
    EXPECT_EQ(theApp.m_nFoundPtsWork[1], theApp.m_nFoundPtsSaved[1]);
}

// Checks the Z cells of the top soil's table: those after the first are grey and a key typed on
// them opens no editor where bLevel holds the ground level, and each of them takes typing where
// it does not.
void ExpectLevelledZCells(CDatatbl5& grid, bool bLevel) {
    QTableWidget* pTable = grid.TableWidget();
    ASSERT_GT(pTable->rowCount(), 1);
    for (int r = 0; r < pTable->rowCount(); ++r) {
        SCOPED_TRACE(r);
        const bool bLevelled = bLevel && r > 0;
        EXPECT_EQ(pTable->item(r, 1)->background().color() == QColor(192, 192, 192), bLevelled);
        pTable->setFocus();
        pTable->setCurrentCell(r, 1);
        QTest::keyClick(pTable, Qt::Key_7);
        QWidget* pEditor = pTable->indexWidget(pTable->currentIndex());
        EXPECT_EQ(pEditor == nullptr, bLevelled) << "a cell editor opened, or none";
        if (pEditor)
            QTest::keyClick(pEditor, Qt::Key_Escape);
    }
}

// Multiple footings and approximate 3D hold the top soil level at its first point's Z, which
// replaces the Z of its other points: their cells are grey and take no typing as the editor
// opens and after a point is added with the mouse. In 2D every Z cell takes typing.
TEST_F(FoundSoilEditor, TheTopSoilsLevelledZCellsAreGreyAndTakeNoTyping) {
    for (const int nType : {kGeometryFootings, kGeometry3D, kGeometry2D}) {
        SCOPED_TRACE(nType);
        theApp.m_nGeometryType = nType;
        theApp.m_nGeomFoundationLayers = 2;
        CModalRunner::Expect("PropertySheet", [nType](QDialog& dialog) {
            CFoundSoilPage& page = Sheet(dialog).Page(0);
            CDatatbl5& grid = *page.GetDlgItem<CDatatbl5>(kIdPointTable);
            const bool bLevel = nType != kGeometry2D;
            ExpectLevelledZCells(grid, bLevel);
            page.repaint();
            const int nRows = grid.GetRows().GetCount();
            Click(page, 1203); // Add
            QTest::mouseClick(&page, Qt::LeftButton, {}, page.DrawingArea().center());
            ASSERT_EQ(grid.GetRows().GetCount(), nRows + 1);
            ExpectLevelledZCells(grid, bLevel);
            Click(dialog, IDCANCEL);
        });
        CSoils01To20Dlg editor;
        editor.DoModal();
    }
}

// In feet the table shows X and Z with the same two decimals (the default points lie at 90 to
// 110 m on the ground at 100 m), and the note on the Y direction starts in the drawing.
TEST_F(FoundSoilEditor, TheEnglishPointTableShowsTwoDecimalsAndTheNoteStartsInTheDrawing) {
    theApp.m_nGeomFoundationLayers = 2;
    theApp.m_nUnits = 1;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        CFoundSoilPage& page = Sheet(dialog).Page(0);
        const QTableWidget* pTable = GetDlgItem<CDatatbl5>(page, kIdPointTable)->TableWidget();
        const char* xs[] = {"295.28", "311.68", "328.08", "344.49", "360.89"};
        ASSERT_EQ(pTable->rowCount(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pTable->item(i, 0)->text(), xs[i]);
            EXPECT_EQ(pTable->item(i, 1)->text(), "328.08");
        }

        QImage image(page.size(), QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        page.PaintSection(dc);
        const QString sNote("Note: Soil profile remains constant in the Y direction.");
        const auto texts = Ops(recorder, CDCOp::TextOut);
        const auto found = std::find_if(texts.begin(), texts.end(), [&sNote](const CDCRecord& r) {
            return r.m_sText == sNote;
        });
        ASSERT_NE(found, texts.end());
        EXPECT_TRUE(page.DrawingArea().contains(found->m_device.front()));
        Click(dialog, IDCANCEL);
    });
    CSoils01To20Dlg editor;
    editor.DoModal();
}

// A page brought to the front again is the soil as the editor holds it now, whether its tab is
// clicked (the focus then stays on the tab row) or the keys turn to it: the template loaded on
// the first page shows in the second page's table, which OK then commits, the page draws at
// the scale the first page zoomed to, and the caption names the soil.
TEST_F(FoundSoilEditor, APageBroughtBackShowsTheSoilAsTheEditorHoldsIt) {
    const struct {
        const char* sWay;
        std::function<void(CFoundSoilSheet&)> turn;
    } ways[] = {
        {"tab clicked",
         [](CFoundSoilSheet& sheet) {
             QTabBar* pTabs = sheet.GetTabControl();
             QTest::mouseClick(pTabs, Qt::LeftButton, {}, pTabs->tabRect(1).center());
         }},
        {"Ctrl+Tab from the Poisson's ratio",
         [](CFoundSoilSheet& sheet) {
             QWidget* pPoisson = sheet.Page(0).GetDlgItem(kIdPoisson);
             pPoisson->setFocus();
             QTest::keyClick(pPoisson, Qt::Key_Tab, Qt::ControlModifier);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.sWay);
        theApp.m_nGeomFoundationLayers = 2;
        theApp.m_nUnits = 0;
        CModalRunner::Expect("PropertySheet", [&way](QDialog& dialog) {
            CFoundSoilSheet& sheet = Sheet(dialog);
            ASSERT_TRUE(sheet.SetActivePage(1));
            ASSERT_TRUE(sheet.SetActivePage(0));
            Click(sheet.Page(0), 1004); // Plot Template Problem
            Click(sheet.Page(0), 1180); // Zoom in
            way.turn(sheet);
            ASSERT_EQ(sheet.GetActiveIndex(), 1);
            CFoundSoilPage& page = sheet.Page(1);
            page.repaint();
            const QTableWidget* pTable = GetDlgItem<CDatatbl5>(page, kIdPointTable)->TableWidget();
            ASSERT_EQ(pTable->rowCount(), 3);
            EXPECT_EQ(pTable->item(0, 0)->text(), "90.00");
            EXPECT_EQ(pTable->item(2, 0)->text(), "110.00");
            EXPECT_EQ(pTable->item(2, 1)->text(), "99.00");
            EXPECT_DOUBLE_EQ(page.m_core.m_dZoom, theApp.m_dDrawScale);
            EXPECT_EQ(sheet.windowTitle(), "Foundation -- Upper boundary of soil #2");
            Click(dialog, IDOK);
        });
        CSoils01To20Dlg editor;
        ASSERT_EQ(editor.DoModal(), IDOK);
        EXPECT_EQ(theApp.m_nFoundPtsSaved[1], 3);
        EXPECT_EQ(theApp.m_dFoundXSaved[1][3], 110.0);
        EXPECT_EQ(theApp.m_dFoundZSaved[1][3], 99.0);
        theApp.ResetProjectData();
    }
}

} // namespace
