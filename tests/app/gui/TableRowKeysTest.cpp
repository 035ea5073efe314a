// The tables whose rows the user adds and removes from the keyboard, each in its dialog as the
// input-data menu opens it: the water-pressure lines, the points of the phreatic line, the Ue0
// points of a layer, and the boundary points of an embankment layer and of a foundation soil.
// Insert adds a row before the highlighted one, Delete removes the highlighted row (the grid
// raising its row event and then 60), a key in an open cell editor edits the text only, and OK
// stores the rows the table then holds.
#include "app/core/BoundaryPage.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CBoundaryPage.h"
#include "app/gui/kit/CBoundarySheet.h"
#include "editors/gui/CModifyWaterComplexDlg.h"
#include "editors/gui/CModifyWaterPressureDlg.h"
#include "embankment/gui/CEmbanks01To20Dlg.h"
#include "foundation/gui/CFoundSoilsDlg.h"
#include "staged/gui/CUserUe0Dlg.h"
#include "support/EditorDialogTest.h"
#include "support/ProjectBuilder.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using TableRowKeys = CEditorDialogTest;
using Log = std::vector<std::string>;

// The first cells of the three rows every case starts from.
using Rows = std::array<double, 3>;

// Opens a dialog on the project, hands its table to act, then presses OK.
using Opener = std::function<void(const std::function<void(CDatatbl5&)>& act)>;

template <class Dialog, class... Args>
void OpenDialog(const char* pszName, const std::function<void(CDatatbl5&)>& act, int nGrid,
                Args... args) {
    CModalRunner::Expect(pszName, [&act, nGrid](QDialog& dialog) {
        act(*GetDlgItem<CDatatbl5>(dialog, nGrid));
        Click(dialog, IDOK);
    });
    Dialog dlg(args...);
    dlg.DoModal();
}

// A soil sheet, its page nPage shown.
template <class Editor>
void OpenSheet(Editor& editor, int nPage, const std::function<void(CDatatbl5&)>& act) {
    CModalRunner::Expect("PropertySheet", [&act, nPage](QDialog& dialog) {
        auto& sheet = static_cast<CBoundarySheet&>(dialog);
        ASSERT_TRUE(sheet.SetActivePage(nPage));
        act(*static_cast<CBoundaryPage*>(sheet.GetActivePage())
                 ->GetDlgItem<CDatatbl5>(kIdPointTable));
        Click(dialog, IDOK);
    });
    editor.DoModal();
}

// Logs the events of the table that the keys raise, as "19:row", "18:row" and "60", for as
// long as the watcher lives.
void WatchRowEvents(CDatatbl5& grid, const QObject& watcher, Log& log) {
    QObject::connect(&grid, &CDatatbl5::RowAdded, &watcher,
                     [&log](long r) { log.push_back("19:" + std::to_string(r)); });
    QObject::connect(&grid, &CDatatbl5::RowDeleted, &watcher,
                     [&log](long r) { log.push_back("18:" + std::to_string(r)); });
    QObject::connect(&grid, &CDatatbl5::Changed, &watcher, [&log] { log.push_back("60"); });
}

std::vector<double> FirstColumn(CDatatbl5& grid) {
    std::vector<double> cells;
    for (int r = 0; r < grid.GetRows().GetCount(); ++r)
        cells.push_back(grid.GetCells().GetCell(r, 0).GetValue().ToDouble().value_or(-999));
    return cells;
}

// The user's keys on a table of three rows: Insert before the second row, Delete of the row
// inserted, Delete inside the cell editor of the second row, then Delete of the second row.
void EditWithTheKeys(CDatatbl5& grid, const Rows& rows) {
    Log log;
    const QObject watcher;
    WatchRowEvents(grid, watcher, log);
    QTableWidget* pTable = grid.TableWidget();
    ASSERT_EQ(FirstColumn(grid), (std::vector<double>{rows[0], rows[1], rows[2]}));
    pTable->setFocus();
    pTable->setCurrentCell(1, 0);
    QTest::keyClick(pTable, Qt::Key_Insert);
    EXPECT_EQ(log, (Log{"19:1", "60"}));
    ASSERT_EQ(grid.GetRows().GetCount(), 4);
    EXPECT_FALSE(grid.GetCells().GetCell(1, 0).GetValue().ToDouble()) << "a blank row";

    log.clear();
    pTable->setCurrentCell(1, 0);
    QTest::keyClick(pTable, Qt::Key_Delete);
    EXPECT_EQ(log, (Log{"18:1", "60"}));
    EXPECT_EQ(FirstColumn(grid), (std::vector<double>{rows[0], rows[1], rows[2]}));

    log.clear();
    pTable->editItem(pTable->item(1, 0));
    auto* pEditor = qobject_cast<QLineEdit*>(pTable->indexWidget(pTable->currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    pEditor->setCursorPosition(0);
    QTest::keyClick(pEditor, Qt::Key_Delete);
    EXPECT_EQ(pEditor->text(), QString::number(rows[1]).mid(1));
    QTest::keyClick(pEditor, Qt::Key_Escape); // the edit is dropped
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.GetRows().GetCount(), 3);

    pTable->setFocus();
    pTable->setCurrentCell(1, 0);
    QTest::keyClick(pTable, Qt::Key_Delete);
    EXPECT_EQ(log, (Log{"18:1", "60"}));
    EXPECT_EQ(FirstColumn(grid), (std::vector<double>{rows[0], rows[2]}));
}

void SetPressure(const Rows& z) {
    theApp.m_bWaterPresent = 1;
    for (std::size_t i = 0; i < z.size(); ++i) {
        theApp.m_dPressureZ[i] = z[i];
        theApp.m_dPressureU[i] = 110.0 - z[i];
    }
    theApp.m_nPressurePoints = 3;
}

void SetPhreatic(const Rows& x) {
    theApp.m_bWaterPresent = 1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        theApp.m_dPhreaticX[i + 1] = x[i]; // 1-based slots
        theApp.m_dPhreaticZ[i + 1] = 99.0;
    }
    theApp.m_nPhreaticPoints = 3;
}

// Three layers at X 0, tops 100, 96 and 90 m, the upper two consolidating: layers 1 and 2 are
// edited; layer 1 takes the three Z/H.
void SetUserUe0(const Rows& zh) {
    CProjectBuilder(theApp)
        .FoundationLayers(3)
        .MergedX({1000.0})
        .FlatTop(0, 100.0)
        .FlatTop(1, 96.0)
        .FlatTop(2, 90.0)
        .Consolidates(0)
        .Consolidates(1);
    for (std::size_t i = 0; i < zh.size(); ++i) {
        theApp.m_dUserUe0ZH[0][i] = zh[i];
        theApp.m_dUserUe0[0][i] = 10.0;
    }
    theApp.m_nUserUe0Points[0] = 3;
}

void SetEmbankment(const Rows& x) {
    theApp.m_nGeomEmbankLayers = 1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        theApp.m_dEmbXSaved[0][i] = x[i];
        theApp.m_dEmbZSaved[0][i] = 101.0;
    }
    theApp.m_nEmbPtsSaved[0] = 3;
}

// Soil 2 of two; its committed row keeps slot 0 for the sentinel.
void SetSecondSoil(const Rows& x) {
    theApp.m_nGeomFoundationLayers = 2;
    for (std::size_t i = 0; i < x.size(); ++i) {
        theApp.m_dFoundXSaved[1][i + 1] = x[i];
        theApp.m_dFoundZSaved[1][i + 1] = 95.0;
    }
    theApp.m_nFoundPtsSaved[1] = 3;
}

template <std::size_t N>
std::vector<double> Stored(const std::array<double, N>& values, std::size_t nFirst, int nCount) {
    return {values.begin() + static_cast<std::ptrdiff_t>(nFirst),
            values.begin() + static_cast<std::ptrdiff_t>(nFirst) + nCount};
}

// One table kind: how to fill the project, open its dialog and read back what OK stored (the
// first column), and a row the user may insert before the second row.
struct CTableKind {
    const char* pszTable;
    Rows rows;
    void (*pFill)(const Rows&);
    Opener open;
    std::function<std::vector<double>()> stored;
    std::array<const char*, 2> newRow;
};

std::vector<CTableKind> TableKinds() {
    return {
        {"water-pressure lines",
         {90.0, 100.0, 110.0},
         &SetPressure,
         [](const auto& act) {
             OpenDialog<CModifyWaterPressureDlg>("IDD_MODIFY_WATER_PRESSURE", act, 1016);
         },
         [] { return Stored(theApp.m_dPressureZ, 0, theApp.m_nPressurePoints); },
         {"95", "15"}},
        {"phreatic points",
         {90.0, 100.0, 110.0},
         &SetPhreatic,
         [](const auto& act) {
             OpenDialog<CModifyWaterComplexDlg>("IDD_MODIFY_WATER_COMPLEX", act, 1016);
         },
         [] { return Stored(theApp.m_dPhreaticX, 1, theApp.m_nPhreaticPoints); },
         {"95", "99"}},
        {"Ue0 points",
         {0.1, 0.3, 0.5},
         &SetUserUe0,
         [](const auto& act) { OpenDialog<CUserUe0Dlg>("IDD_USER_Ue0", act, 1180, 0.0); },
         [] { return Stored(theApp.m_dUserUe0ZH[0], 0, theApp.m_nUserUe0Points[0]); },
         {"0.2", "10"}},
        {"embankment boundary",
         {90.0, 100.0, 110.0},
         &SetEmbankment,
         [](const auto& act) {
             CEmbanks01To20Dlg editor;
             OpenSheet(editor, 0, act);
         },
         [] { return Stored(theApp.m_dEmbXSaved[0], 0, theApp.m_nEmbPtsSaved[0]); },
         {"95", "101"}},
        {"foundation boundary",
         {90.0, 100.0, 110.0},
         &SetSecondSoil,
         [](const auto& act) {
             CFoundSoilsDlg editor(CFoundationSheet::Soils01To20);
             OpenSheet(editor, 1, act);
         },
         [] { return Stored(theApp.m_dFoundXSaved[1], 1, theApp.m_nFoundPtsSaved[1]); },
         {"95", "95"}},
    };
}

} // namespace

TEST_F(TableRowKeys, InsertAddsAndDeleteRemovesTheHighlightedRowInEveryTableThatTakesThem) {
    theApp.m_nUnits = 0;
    for (const CTableKind& c : TableKinds()) {
        SCOPED_TRACE(c.pszTable);
        c.pFill(c.rows);
        c.open([&c](CDatatbl5& grid) { EditWithTheKeys(grid, c.rows); });
        EXPECT_EQ(c.stored(), (std::vector<double>{c.rows[0], c.rows[2]}));
        EXPECT_TRUE(NumberedMessages().empty());
    }
}

// A row Insert adds holds no point until the user types one: OK refuses it with the row's first
// cell current and stores nothing (it was once stored as a point at 0, 0); typed in, the row is
// stored with the others.
TEST_F(TableRowKeys, ARowInsertedAndLeftBlankIsRefusedAtOkAndStoredOnceFilledIn) {
    theApp.m_nUnits = 0;
    for (const CTableKind& c : TableKinds()) {
        for (const int nFilled : {0, 1, 2}) { // cells typed into: none, the first, both
            SCOPED_TRACE(testing::Message() << c.pszTable << ", cells filled: " << nFilled);
            CModalRunner::Reset();
            c.pFill(c.rows);
            if (nFilled < 2)
                CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
            c.open([&c, nFilled](CDatatbl5& grid) {
                QTableWidget* pTable = grid.TableWidget();
                pTable->setFocus();
                pTable->setCurrentCell(1, 0);
                QTest::keyClick(pTable, Qt::Key_Insert);
                for (int nColumn = 0; nColumn < nFilled; ++nColumn)
                    TypeIntoCell(grid, 1, nColumn, c.newRow[static_cast<std::size_t>(nColumn)]);
                if (nFilled == 2)
                    return; // OK passes
                auto& dialog = static_cast<QDialog&>(*grid.window());
                Click(dialog, IDOK);
                EXPECT_TRUE(dialog.isVisible());
                ExpectCurrentCell(grid, 1, nFilled);
                EXPECT_EQ(c.stored(), (std::vector<double>{c.rows[0], c.rows[1], c.rows[2]}));
                pTable->setCurrentCell(1, 0);
                QTest::keyClick(pTable, Qt::Key_Delete); // so that the closing OK passes
            });
            const double dNew = std::stod(c.newRow[0]);
            EXPECT_EQ(c.stored(), nFilled == 2
                                      ? (std::vector<double>{c.rows[0], dNew, c.rows[1], c.rows[2]})
                                      : (std::vector<double>{c.rows[0], c.rows[1], c.rows[2]}));
            EXPECT_TRUE(NumberedMessages().empty());
            if (nFilled < 2) {
                EXPECT_THAT(CModalRunner::Shown().back().texts,
                            ::testing::Contains("Please enter a number."));
            }
        }
    }
}
