// The soil sheets of both editors, embankment layers and foundation soils, as a user meets them on
// a small screen: the sheet fits with every tab in reach of the mouse, the section stays in its
// own area beside the labels, F1 opens the shown page's topic wherever the focus is, Enter moves
// on as Tab does, and no way off a page or out of the sheet takes a point cell that holds no
// number.
#include "app/core/ComplexGeometry.h"
#include "app/core/InputChecks.h"
#include "app/core/VeldoApp.h"
#include "embankment/gui/CEmbanks01To20Dlg.h"
#include "embankment/gui/CEmbanks01To20Sheet.h"
#include "foundation/gui/CFoundSoilSheet.h"
#include "foundation/gui/CFoundSoilsDlg.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "support/GridTyping.h"
#include "support/ProjectDialogTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using SoilSheets = CProjectDialogTest;

constexpr int kPointAdd = 1203; // the first of the point buttons below the table

enum class CSheetKind { Embankment, Soils01To20, Soils21To40, Soils41To50 };

// Opens the editor of that kind, runs script on its sheet as it opened and cancels it, unless the
// script closed it.
void EditSheet(CSheetKind eKind, const std::function<void(CBoundarySheet&)>& script) {
    CModalRunner::Expect("PropertySheet", [&script](QDialog& dialog) {
        script(static_cast<CBoundarySheet&>(dialog));
        if (dialog.isVisible())
            Click(dialog, IDCANCEL);
    });
    if (eKind == CSheetKind::Embankment) {
        CEmbanks01To20Dlg editor;
        editor.DoModal();
        return;
    }
    const CFoundationSheet sheets[] = {CFoundationSheet::Soils01To20, CFoundationSheet::Soils01To20,
                                       CFoundationSheet::Soils21To40,
                                       CFoundationSheet::Soils41To50};
    CFoundSoilsDlg editor(sheets[static_cast<int>(eKind)]);
    editor.DoModal();
}

// The part of the tab bar that shows tabs: left of its scroll arrows when they show.
QRect ShownTabs(const QTabBar& tabs) {
    QRect shown = tabs.rect();
    for (const QToolButton* pArrow : tabs.findChildren<QToolButton*>()) {
        if (pArrow->isVisible())
            shown.setRight(std::min(shown.right(), pArrow->x() - 1));
    }
    return shown;
}

// Brings tab nTab into view with the bar's scroll arrows and clicks it, as a user does; false
// when the arrows cannot bring it into view.
bool ClickTab(QTabBar& tabs, int nTab) {
    const QList<QToolButton*> arrows = tabs.findChildren<QToolButton*>();
    for (int nClicks = 0; nClicks <= tabs.count(); ++nClicks) {
        const QRect tab = tabs.tabRect(nTab);
        if (ShownTabs(tabs).contains(tab)) {
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tab.center());
            return true;
        }
        // The arrow pointing toward the tab: the left one while the tab lies to the left.
        const bool bLeft = tab.left() < 0;
        const auto arrow = std::find_if(arrows.begin(), arrows.end(), [&](QToolButton* p) {
            return p->isVisible() && p->isEnabled() && (p->arrowType() == Qt::LeftArrow) == bLeft;
        });
        if (arrow == arrows.end())
            return false;
        QTest::mouseClick(*arrow, Qt::LeftButton);
    }
    return false;
}

TEST_F(SoilSheets, FitTheScreenWithEveryTabInReachOfTheMouse) {
    struct CCase {
        CSheetKind m_eKind;
        int m_nLayers; // embankment layers or foundation soils
        QSize m_screen;
        int m_nTabs;
    };
    const CCase cases[] = {
        {CSheetKind::Embankment, 20, {1280, 800}, 20},
        {CSheetKind::Embankment, 10, {1280, 800}, 10},
        {CSheetKind::Embankment, 1, {1600, 1200}, 1},
        {CSheetKind::Soils01To20, 20, {1280, 800}, 20},
        {CSheetKind::Soils01To20, 50, {1600, 1200}, 20},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nLayers);
        theApp.m_nGeomEmbankLayers = c.m_nLayers;
        theApp.m_nGeomFoundationLayers = c.m_nLayers;
        EditSheet(c.m_eKind, [&c](CBoundarySheet& sheet) {
            sheet.FitToScreen(QRect(QPoint(0, 0), c.m_screen));
            // Room is left for the window manager's title bar and borders.
            EXPECT_LE(sheet.width() + 8, c.m_screen.width());
            EXPECT_LE(sheet.height() + 30, c.m_screen.height());
            QTabBar& tabs = *sheet.GetTabControl();
            ASSERT_EQ(tabs.count(), c.m_nTabs);
            for (int nTab : {c.m_nTabs - 1, 0, c.m_nTabs / 2}) {
                ASSERT_TRUE(ClickTab(tabs, nTab)) << nTab;
                EXPECT_EQ(sheet.GetActiveIndex(), nTab);
            }
            // The drawing takes what the screen leaves: more than on the smallest page, whose
            // drawing is 394 x 314 pixels.
            const QRect area = static_cast<CBoundaryPage*>(sheet.GetActivePage())->DrawingArea();
            EXPECT_GT(area.width(), 394);
            EXPECT_GT(area.height(), 314);
        });
    }
}

// A tall section: 20 embankment layers one metre each on the ground at 100 m, which reach far
// above the page's fields at the default scale.
void BuildTallEmbankment() {
    theApp.m_nGeomEmbankLayers = 20;
    theApp.m_nEmbankLayers = 20;
    theApp.m_nGeomFoundationLayers = 1;
    for (std::size_t b = 0; b < 20; ++b) {
        const double dTop = 101.0 + static_cast<double>(b);
        theApp.m_nEmbPtsSaved[19 - b] = 2;
        theApp.m_dEmbXSaved[19 - b][0] = 80.0;
        theApp.m_dEmbZSaved[19 - b][0] = dTop;
        theApp.m_dEmbXSaved[19 - b][1] = 120.0;
        theApp.m_dEmbZSaved[19 - b][1] = dTop;
    }
}

TEST_F(SoilSheets, TheSectionIsDrawnInsideItsAreaClearOfEveryControl) {
    BuildTallEmbankment();
    for (CSheetKind eKind : {CSheetKind::Embankment, CSheetKind::Soils01To20}) {
        EditSheet(eKind, [](CBoundarySheet& sheet) {
            sheet.FitToScreen(QRect(0, 0, 1280, 800));
            auto& page = static_cast<CBoundaryPage&>(*sheet.GetActivePage());
            const QRect area = page.DrawingArea();
            for (const QWidget* pControl :
                 page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (pControl->isVisibleTo(&page)) {
                    EXPECT_FALSE(area.intersects(pControl->geometry()))
                        << pControl->objectName().toStdString() << " "
                        << GetControlText(const_cast<QWidget*>(pControl)).toStdString();
                }
            }
            QImage image(page.size(), QImage::Format_RGB32);
            CDCRecorder recorder;
            {
                CDC dc(&image);
                dc.AttachRecorder(&recorder);
                page.PaintSection(dc);
            }
            ASSERT_FALSE(recorder.m_records.empty());
            const CRect drawing{0, 0, area.width(), area.height()};
            for (const CDCRecord& r : recorder.m_records) {
                ASSERT_TRUE(r.m_clip.has_value());
                EXPECT_EQ(r.m_clip->left, drawing.left);
                EXPECT_EQ(r.m_clip->top, drawing.top);
                EXPECT_EQ(r.m_clip->right, drawing.right);
                EXPECT_EQ(r.m_clip->bottom, drawing.bottom);
                const QPoint logical(r.m_logical.front().x, r.m_logical.front().y);
                EXPECT_EQ(r.m_device.front() - logical, area.topLeft());
            }
        });
    }
}

// F1 opens the topic of the page in front, with the focus on the tab bar, on OK, in a field of
// the page, or wherever the sheet put it when it opened.
TEST_F(SoilSheets, F1OpensTheShownPagesTopicWhereverTheFocusIs) {
    enum class CFocus { AtOpening, TabBar, OkButton, Field };
    struct CCase {
        CSheetKind m_eKind;
        int m_nPage; // 0-based within the sheet
        const char* m_pszTopic;
    };
    const CCase cases[] = {
        {CSheetKind::Soils01To20, 0, "::/Page01.htm"},
        {CSheetKind::Soils01To20, 1, "::/Page02.htm"},
        {CSheetKind::Soils01To20, 10, "::/Page02.htm"},
        {CSheetKind::Soils21To40, 0, "::/Page01.htm"},
        {CSheetKind::Soils21To40, 5, "::/Page02.htm"},
        {CSheetKind::Soils41To50, 0, "::/Page01.htm"},
        {CSheetKind::Embankment, 0, "::/Embank01.htm"},
        {CSheetKind::Embankment, 10, "::/Embank01.htm"},
        {CSheetKind::Embankment, 19, "::/Embank01.htm"},
    };
    theApp.m_nGeomEmbankLayers = 20;
    theApp.m_nGeomFoundationLayers = 50;
    for (const CCase& c : cases) {
        for (CFocus eFocus : {CFocus::AtOpening, CFocus::TabBar, CFocus::OkButton, CFocus::Field}) {
            if (eFocus == CFocus::AtOpening && c.m_nPage != 0)
                continue; // a sheet opens on its first page
            SCOPED_TRACE(::testing::Message() << c.m_pszTopic << " page " << c.m_nPage << " focus "
                                              << static_cast<int>(eFocus));
            m_services.m_help.m_topics.clear();
            EditSheet(c.m_eKind, [&](CBoundarySheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(c.m_nPage));
                if (eFocus == CFocus::TabBar)
                    sheet.GetTabControl()->setFocus();
                else if (eFocus == CFocus::OkButton)
                    GetDlgItem(sheet, IDOK)->setFocus();
                else if (eFocus == CFocus::Field)
                    sheet.GetActivePage()->GetDlgItem(kIdUnitWeight)->setFocus();
                Press(sheet, Qt::Key_F1);
            });
            EXPECT_EQ(m_services.m_help.m_topics, std::vector<std::string>{c.m_pszTopic});
        }
    }
}

// Enter walks on from a field as Tab would: into the next field with its text selected, so that
// what is typed replaces it, and from the field before the point table onto the table's cells,
// with a current cell to type into, shown selected as a click shows it.
TEST_F(SoilSheets, EnterMovesOnAsTabDoes) {
    struct CCase {
        CSheetKind m_eKind;
        int m_nFrom;
        int m_nTo;
    };
    theApp.m_nGeomEmbankLayers = 2;
    theApp.m_nGeomFoundationLayers = 2;
    for (const CCase& c : {CCase{CSheetKind::Embankment, kIdUnitWeight, kIdX1},
                           CCase{CSheetKind::Embankment, kIdX2, kIdPointTable},
                           CCase{CSheetKind::Soils01To20, kIdUnitWeight, kIdPoisson},
                           CCase{CSheetKind::Soils01To20, kIdPoisson, kIdPointTable}}) {
        SCOPED_TRACE(c.m_nFrom);
        EditSheet(c.m_eKind, [&c](CBoundarySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            CPropertyPage& page = *sheet.GetActivePage();
            page.GetDlgItem(c.m_nFrom)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (auto* pNext = page.GetDlgItem<QLineEdit>(c.m_nTo)) {
                ASSERT_EQ(QApplication::focusWidget(), pNext);
                QTest::keyClick(pNext, Qt::Key_9);
                EXPECT_EQ(pNext->text(), "9");
                return;
            }
            QTableWidget* pTable = page.GetDlgItem<CDatatbl5>(kIdPointTable)->TableWidget();
            ASSERT_GT(pTable->rowCount(), 0);
            EXPECT_EQ(QApplication::focusWidget(), pTable);
            const QModelIndex first = pTable->model()->index(0, 0);
            EXPECT_EQ(pTable->currentIndex(), first);
            EXPECT_EQ(pTable->selectionModel()->selectedIndexes(), QModelIndexList{first});
        });
    }
}

// A sheet opens with the focus drawn in its first page's unit weight, the field typed into first,
// so that a digit typed at once replaces it rather than being lost on the tab row.
TEST_F(SoilSheets, OpenWithTheFocusInTheFirstPagesUnitWeight) {
    for (const CSheetKind eKind : {CSheetKind::Embankment, CSheetKind::Soils01To20}) {
        EditSheet(eKind, [](CBoundarySheet& sheet) {
            auto* pUnitWeight = sheet.GetPage(0)->GetDlgItem<QLineEdit>(kIdUnitWeight);
            ASSERT_EQ(QApplication::focusWidget(), pUnitWeight);
            EXPECT_TRUE(sheet.testAttribute(Qt::WA_KeyboardFocusChange));
            QTest::keyClick(pUnitWeight, Qt::Key_9);
            EXPECT_EQ(pUnitWeight->text(), "9");
        });
    }
}

// The point table is no trap for Tab: from its last cell the focus goes on to the point buttons
// below it, and Shift+Tab from its first cell back to the description.
TEST_F(SoilSheets, TabLeavesThePointTableForTheControlsAroundIt) {
    theApp.m_nGeomEmbankLayers = 2;
    theApp.m_nGeomFoundationLayers = 2;
    for (const CSheetKind eKind : {CSheetKind::Embankment, CSheetKind::Soils01To20}) {
        EditSheet(eKind, [](CBoundarySheet& sheet) {
            CPropertyPage& page = *sheet.GetPage(0);
            QTableWidget* pTable = page.GetDlgItem<CDatatbl5>(kIdPointTable)->TableWidget();
            const struct {
                int nRow, nColumn;
                Qt::Key key;
                int nFocus;
            } steps[] = {{pTable->rowCount() - 1, 1, Qt::Key_Tab, kPointAdd},
                         {0, 0, Qt::Key_Backtab, kIdDescription}};
            for (const auto& step : steps) {
                pTable->setFocus();
                pTable->setCurrentCell(step.nRow, step.nColumn);
                QTest::keyClick(pTable, step.key);
                EXPECT_EQ(GetFocusedDlgCtrlID(page), step.nFocus);
            }
        });
    }
}

// A point cell left without a number, letters or a number blanked out, is refused when OK
// leaves the page, as a field that does not convert is: "Please enter a number.", the sheet open
// on that cell, and no point stored (the point would otherwise keep its old place unseen).
TEST_F(SoilSheets, OkRefusesAPointCellWithoutANumberAndStoresNothing) {
    struct CCase {
        CSheetKind m_eKind;
        const char* m_pszTyped;
    };
    theApp.m_nGeomEmbankLayers = 2;
    theApp.m_nGeomFoundationLayers = 2;
    const auto embankZ = theApp.m_dEmbZSaved;
    const auto foundZ = theApp.m_dFoundZSaved;
    for (const CCase& c : {CCase{CSheetKind::Embankment, ""}, CCase{CSheetKind::Soils01To20, ""},
                           CCase{CSheetKind::Soils01To20, "abc"}}) {
        SCOPED_TRACE(c.m_pszTyped);
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        EditSheet(c.m_eKind, [&c](CBoundarySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            CPropertyPage& page = *sheet.GetActivePage();
            CDatatbl5& grid = *page.GetDlgItem<CDatatbl5>(kIdPointTable);
            ASSERT_GT(grid.GetRows().GetCount(), 1);
            TypeIntoCell(grid, 1, 1, c.m_pszTyped);
            Click(sheet, IDOK);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.GetActivePage(), &page);
            ExpectCurrentCell(grid, 1, 1);
        });
        ASSERT_EQ(CModalRunner::Shown().size(), 2u);
        EXPECT_EQ(CModalRunner::Shown()[1].sName, "MessageBox");
        EXPECT_THAT(CModalRunner::Shown()[1].texts, ::testing::Contains("Please enter a number."));
        EXPECT_EQ(theApp.m_dEmbZSaved, embankZ);
        EXPECT_EQ(theApp.m_dFoundZSaved, foundZ);
    }
}

// The points (X, Z) the project keeps for the first two layers of the sheet's kind.
using CPoints = std::vector<std::pair<double, double>>;
std::array<CPoints, 2> KeptPoints(CSheetKind eKind) {
    std::array<CPoints, 2> layers;
    for (std::size_t L = 0; L < 2; ++L) {
        if (eKind == CSheetKind::Embankment) {
            for (std::size_t k = 0; k < static_cast<std::size_t>(theApp.m_nEmbPtsSaved[L]); ++k)
                layers[L].push_back({theApp.m_dEmbXSaved[L][k], theApp.m_dEmbZSaved[L][k]});
        } else {
            // Slot 0 of a foundation row is its sentinel.
            for (std::size_t k = 1; k <= static_cast<std::size_t>(theApp.m_nFoundPtsSaved[L]); ++k)
                layers[L].push_back({theApp.m_dFoundXSaved[L][k], theApp.m_dFoundZSaved[L][k]});
        }
    }
    return layers;
}

// Every way off the first page, and OK (clicked or by its Alt key, which adds no letter to the
// cell), with a Z cell's editor open: the editor is closed and
// its text read first. Letters are refused as the page refuses them once entered ("Please enter
// a number.", the page and its tab kept, the letters in their cell with the focus), so that no
// point is lost and none doubled, whether the user then cancels or mends the cell and presses
// OK. A number is taken: the page turns (or the sheet closes) and OK stores it.
TEST_F(SoilSheets, AnOpenCellIsReadBeforeThePageIsLeft) {
    using CWay = void (*)(CBoundarySheet&);
    const struct {
        const char* pszName;
        CWay leave;
        bool bCloses; // the sheet's OK
    } ways[] = {
        {"a click on the other tab",
         [](CBoundarySheet& sheet) {
             QTabBar& tabs = *sheet.GetTabControl();
             QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
         },
         false},
        {"Ctrl+Tab",
         [](CBoundarySheet&) { QTest::keyClick(GetFocus(), Qt::Key_Tab, Qt::ControlModifier); },
         false},
        {"Ctrl+PageDown",
         [](CBoundarySheet&) {
             QTest::keyClick(GetFocus(), Qt::Key_PageDown, Qt::ControlModifier);
         },
         false},
        {"Ctrl+Shift+Tab",
         [](CBoundarySheet&) {
             QTest::keyClick(GetFocus(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
         },
         false},
        {"Ctrl+PageUp",
         [](CBoundarySheet&) { QTest::keyClick(GetFocus(), Qt::Key_PageUp, Qt::ControlModifier); },
         false},
        {"the wheel over the tab row",
         [](CBoundarySheet& sheet) {
             QTabBar& tabs = *sheet.GetTabControl();
             const QPointF at = tabs.tabRect(0).center();
             QWheelEvent wheel(at, tabs.mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&tabs, &wheel);
         },
         false},
        {"Right on the tab row, clicked",
         [](CBoundarySheet& sheet) {
             QTabBar& tabs = *sheet.GetTabControl();
             QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
             QTest::keyClick(&tabs, Qt::Key_Right);
         },
         false},
        {"OK", [](CBoundarySheet& sheet) { Click(sheet, IDOK); }, true},
        {"Alt+O",
         [](CBoundarySheet& sheet) {
             QTest::keyClick(GetFocus(), Qt::Key_O, Qt::AltModifier);
             auto* pOk = GetDlgItem<QAbstractButton>(sheet, IDOK);
             EXPECT_TRUE(QTest::qWaitFor([pOk] { return !pOk->isDown(); }));
         },
         true},
    };
    const struct {
        CSheetKind eKind;
        int nRow; // of the Z cell typed into on the first page
    } sheets[] = {{CSheetKind::Embankment, 0}, {CSheetKind::Soils01To20, 2}};
    enum class CEnd { Cancel, MendAndOk, Ok };
    const struct {
        const char* pszTyped;
        CEnd eEnd;
    } entries[] = {{"abc", CEnd::Cancel}, {"abc", CEnd::MendAndOk}, {"330", CEnd::Ok}};
    for (const auto& s : sheets) {
        for (const auto& way : ways) {
            for (const auto& entry : entries) {
                theApp.ResetProjectData();
                theApp.m_nUnits = 0;
                theApp.m_nGeomEmbankLayers = 2;
                theApp.m_nGeomFoundationLayers = 2;
                const std::array<CPoints, 2> kept = KeptPoints(s.eKind);
                const bool bLetters = entry.eEnd != CEnd::Ok;
                SCOPED_TRACE(::testing::Message()
                             << (s.eKind == CSheetKind::Embankment ? "embankment, " : "soils, ")
                             << way.pszName << ", " << entry.pszTyped
                             << (entry.eEnd == CEnd::Cancel ? ", Cancel" : ", OK"));
                CModalRunner::Reset();
                if (bLetters)
                    CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
                EditSheet(s.eKind, [&](CBoundarySheet& sheet) {
                    CDatatbl5& grid = *sheet.GetPage(0)->GetDlgItem<CDatatbl5>(kIdPointTable);
                    QLineEdit* pEditor = TypeIntoOpenCell(grid, s.nRow, 1, entry.pszTyped);
                    ASSERT_EQ(pEditor, QApplication::focusWidget());
                    way.leave(sheet);
                    if (!bLetters) {
                        EXPECT_EQ(sheet.isVisible(), !way.bCloses);
                        EXPECT_EQ(sheet.GetActiveIndex(), way.bCloses ? 0 : 1);
                        if (sheet.isVisible())
                            Click(sheet, IDOK);
                        EXPECT_FALSE(sheet.isVisible());
                        return;
                    }
                    ASSERT_TRUE(sheet.isVisible());
                    EXPECT_EQ(sheet.GetActiveIndex(), 0);
                    EXPECT_EQ(sheet.GetTabControl()->currentIndex(), 0);
                    ExpectCurrentCell(grid, s.nRow, 1);
                    EXPECT_EQ(grid.GetCells().GetCell(s.nRow, 1).GetValue().ToString(), "abc");
                    if (entry.eEnd == CEnd::Cancel)
                        return;
                    const double dZ = kept[0][static_cast<std::size_t>(s.nRow)].second;
                    TypeIntoCell(grid, s.nRow, 1, QString::number(dZ));
                    Click(sheet, IDOK);
                    EXPECT_FALSE(sheet.isVisible());
                });
                EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty());
                if (bLetters) {
                    const auto& shown = CModalRunner::Shown();
                    EXPECT_TRUE(shown.size() >= 2 &&
                                ::testing::Value(shown[1].texts,
                                                 ::testing::Contains("Please enter a number.")));
                }
                std::array<CPoints, 2> expected = kept;
                if (!bLetters)
                    expected[0][static_cast<std::size_t>(s.nRow)].second = 330.0;
                EXPECT_EQ(KeptPoints(s.eKind), expected);
            }
        }
    }
}

// OK takes no page with a cell that holds no number, shown or not: the first page, which keeps
// its rows while another is shown, comes to the front and refuses the cell there, and nothing
// is stored.
TEST_F(SoilSheets, OkBringsAHiddenPageWithACellWithoutANumberToTheFront) {
    for (const CSheetKind eKind : {CSheetKind::Embankment, CSheetKind::Soils01To20}) {
        theApp.ResetProjectData();
        theApp.m_nGeomEmbankLayers = 2;
        theApp.m_nGeomFoundationLayers = 2;
        const std::array<CPoints, 2> kept = KeptPoints(eKind);
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        EditSheet(eKind, [](CBoundarySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            CDatatbl5& grid = *sheet.GetPage(0)->GetDlgItem<CDatatbl5>(kIdPointTable);
            grid.GetCells().GetCell(1, 0).SetValue(CDatatblVariant(QStringLiteral("7q")));
            Click(sheet, IDOK);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            EXPECT_EQ(sheet.GetTabControl()->currentIndex(), 0);
            ExpectCurrentCell(grid, 1, 0);
        });
        EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty());
        EXPECT_EQ(KeptPoints(eKind), kept);
    }
}

} // namespace

// A section given in feet, OK'd in the embankment editor with nothing changed, still passes the
// input-data menu's check: the layers meet where they met, though the editor's round trip through
// feet leaves their shared corner a unit in the last place apart.
TEST_F(SoilSheets, AnEmbankmentOkdUnchangedStillPassesTheCheck) {
    const double F = 3.28084;
    theApp.m_nUnits = 1;
    theApp.m_nFoundLayers = theApp.m_nGeomFoundationLayers = 3;
    theApp.m_nEmbankLayers = theApp.m_nGeomEmbankLayers = 2;
    theApp.m_dFoundElevCL[0] = 100 / F;
    theApp.m_dFoundElevCL[1] = 90 / F;
    theApp.m_dFoundElevCL[2] = 80 / F;
    theApp.m_dCenterLineX = 100 / F;
    theApp.m_dEmbankWidth = 100 / F;
    theApp.m_dEmbankSlope = 30.0;
    theApp.m_dEmbankCrest[0] = 105 / F;
    theApp.m_dEmbankCrest[1] = 110 / F;
    ASSERT_FALSE(GenerateComplexGeometry(theApp));
    theApp.m_nGeometryType = 2;
    EditSheet(CSheetKind::Embankment, [](CBoundarySheet& sheet) { Click(sheet, IDOK); });
    const CGeometryCheck check = CheckEmbankmentGeometry(theApp, 2, 3, F);
    EXPECT_EQ(check.m_nCode, 0) << (check.m_message ? check.m_message->m_sWhatIsWrong : "");
}
