// The user-defined initial pressures: the table and its cap, the mouse, the axis steps, the
// messages while editing and at OK, the layers shown and what OK stores.
#include "staged/gui/CUserUe0Dlg.h"
#include "staged/core/StagedMessages.h"
#include "support/ProjectBuilder.h"

#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "settlement/core/StressSource.h"
#include "staged/core/TimeRateRun.h"
#include "support/Clay4.h"
#include "support/EditorDialogTest.h"
#include "support/PaintedPixels.h"
#include "support/RecordingRunInterface.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <memory>
#include <optional>

namespace {

constexpr int kGrid = 1180;
constexpr int kPointAdd = 1203;
constexpr int kPointDelete = 1204;
constexpr int kPrevLayer = 1160;
constexpr int kNextLayer = 1161;
constexpr int kQuestion = 1403;

class UserUe0Dlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        // Three layers at X 0: tops 100, 96 and 90 m; the two upper ones consolidate.
        CProjectBuilder(theApp).Units(0).FoundationLayers(3);
        theApp.m_dFoundMergedX[0] = -100000.0;
        theApp.m_dFoundMergedX[1] = 1000.0;
        for (std::size_t i = 0; i < 2; ++i) {
            theApp.m_dFoundZAtMergedX[0][i] = 100.0;
            theApp.m_dFoundZAtMergedX[1][i] = 96.0;
            theApp.m_dFoundZAtMergedX[2][i] = 90.0;
        }
        CProjectBuilder(theApp).Consolidates(0).Consolidates(1);
        theApp.m_dUserUe0[0][0] = 50.0;
    }
    template <class F> int Open(F script) {
        CModalRunner::Expect("IDD_USER_Ue0", [script](QDialog& dialog) {
            auto& dlg = static_cast<CUserUe0Dlg&>(dialog);
            Draw(dlg); // the client size, as the first paint measures it
            script(dlg);
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        CUserUe0Dlg dlg(0.0);
        return dlg.DoModal();
    }
    static CDCRecorder Draw(CUserUe0Dlg& dlg) {
        QImage image(dlg.width(), dlg.height(), QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dlg.DrawProfile(dc, dlg.width(), dlg.height());
        return recorder;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, kGrid); }
    // The centre of the nth point the profile draws (by ascending Z/H).
    static QPoint DrawnPoint(CUserUe0Dlg& dlg, std::size_t n) {
        std::vector<QPoint> centres;
        for (const CDCRecord& r : Draw(dlg).m_records)
            if (r.m_eOp == CDCOp::Ellipse)
                centres.push_back((r.m_device[0] + r.m_device[1]) / 2);
        return n < centres.size() ? centres[n] : QPoint(-100, -100);
    }
    // The rows of the table's items: "number: cell | cell".
    static std::vector<QString> ShownRows(QTableWidget& table) {
        std::vector<QString> rows;
        for (int r = 0; r < table.rowCount(); ++r) {
            QString sRow = table.model()->headerData(r, Qt::Vertical).toString() + ":";
            for (int c = 0; c < table.columnCount(); ++c)
                sRow += (c > 0 ? " | " : " ") + table.item(r, c)->text();
            rows.push_back(sRow);
        }
        return rows;
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> numbers;
        for (const auto& message : NumberedMessages())
            numbers.push_back(message.first);
        return numbers;
    }
};

TEST_F(UserUe0Dlg, AxisStepsFollowTheLargestUe) {
    // Expected labels: k x step for k = 0 .. trunc(max / step) + 1.
    const struct {
        double dUe;
        const char* sLast;
        const char* sPastLast;
    } cases[] = {{45.0, "50.00", "60.00"},
                 {100.0, "120.00", "160.00"},
                 {1500000.0, "1600000.00", "2000000.00"}};
    for (const auto& c : cases) {
        theApp.m_dUserUe0[0][0] = c.dUe;
        Open([&c](CUserUe0Dlg& dlg) {
            const auto texts = Draw(dlg).Texts();
            const auto has = [&](const char* s) {
                return std::any_of(texts.begin(), texts.end(),
                                   [&](const CDCRecord& r) { return r.m_sText == s; });
            };
            EXPECT_TRUE(has(c.sLast)) << c.dUe;
            EXPECT_FALSE(has(c.sPastLast)) << c.dUe;
            EXPECT_TRUE(has("Input for layer # 1."));
        });
    }
}

TEST_F(UserUe0Dlg, MouseAddsAndDeletesPointsAndTheEleventhIsWarnedThenRefused) {
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK)); // 1315 at the eleventh
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK)); // 1318 at OK
    Open([](CUserUe0Dlg& dlg) {
        // Drawing 66.9 .. 414.78 x 100.38 .. 396.56 px; 50 kPa gives 3 divisions of 20 kPa.
        Click(dlg, kPointAdd);
        dlg.OnLButtonUp(183, 248); // 20.0 kPa at Z/H 0.498: above the point at 0.5
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 2);
        EXPECT_NEAR(dlg.m_lists.m_dWorkUe[0][0], 20.0 * (183 - 66.9) / (347.88 / 3), 1e-9);
        EXPECT_NEAR(dlg.m_lists.m_dWorkZH[0][0], (248 - 100.4) / (0.59 * 502), 1e-9);
        EXPECT_EQ(dlg.m_nMouseMode, 0);
        dlg.OnLButtonUp(250, 300); // no mode: nothing
        EXPECT_EQ(Grid(dlg).GetRows().GetCount(), 2);

        Click(dlg, kPointDelete);
        dlg.OnLButtonUp(183, 248);
        EXPECT_EQ(Grid(dlg).GetRows().GetCount(), 1);
        EXPECT_EQ(dlg.m_lists.m_dWorkUe[0][0], 50.0);

        for (int i = 0; i < 10; ++i) {
            Click(dlg, kPointAdd);
            dlg.OnLButtonUp(100, 110 + 25 * i);
        }
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 11);
        Click(dlg, IDOK);
        EXPECT_TRUE(dlg.isVisible());
    });
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"Error No.1315", "Error No.1318"}));
    EXPECT_EQ(theApp.m_nUserUe0Points[0], 1); // nothing stored
}

// Of 0.2/10 and 0.6/20 with the second Ue blanked out, only the first point is drawn, and
// nothing is drawn outside the drawing (a blank once drew a bar across the whole dialog).
TEST_F(UserUe0Dlg, ARowWithABlankCellIsNoPointOfTheProfile) {
    theApp.m_nUserUe0Points[0] = 2;
    theApp.m_dUserUe0ZH[0][0] = 0.2;
    theApp.m_dUserUe0[0][0] = 10.0;
    theApp.m_dUserUe0ZH[0][1] = 0.6;
    theApp.m_dUserUe0[0][1] = 20.0;
    Open([](CUserUe0Dlg& dlg) {
        TypeIntoCell(Grid(dlg), 1, 1, "");
        const QRect drawing(0, 0, dlg.width(), dlg.height());
        int nPoints = 0;
        for (const CDCRecord& r : Draw(dlg).m_records) {
            nPoints += r.m_eOp == CDCOp::Ellipse ? 1 : 0;
            for (const QPoint& p : r.m_device)
                EXPECT_TRUE(drawing.contains(p)) << static_cast<int>(r.m_eOp);
        }
        EXPECT_EQ(nPoints, 1);
        Click(dlg, kPointDelete);
        dlg.OnLButtonUp(0, 0); // where the blank point's NaN pixels once landed: no hit
        EXPECT_EQ(Grid(dlg).GetRows().GetCount(), 2);
    });
}

TEST_F(UserUe0Dlg, PointsAddedOutOfOrderAreDrawnStoredAndComputedByDepth) {
    // The clay of Clay-4 (100 to 96 m) with its point (Z/H 0.5, 50 kPa); the mouse adds one
    // above it at Z/H 0.2 (10 kPa), then one below at 0.8 (45 kPa). The table, the profile drawn
    // and the project hold them by ascending Z/H, and the time-rate run on the real engine gives
    // the degrees and strengths of the same points typed in that order.
    SetClay4TimeRate(theApp);
    auto typed = std::make_unique<CVeldoApp>();
    Open([&typed](CUserUe0Dlg& dlg) {
        for (const CPoint at : {CPoint{125, 160}, CPoint{328, 337}}) {
            Click(dlg, kPointAdd);
            dlg.OnLButtonUp(at.x, at.y);
        }
        const auto& zh = dlg.m_lists.m_dWorkZH[0];
        ASSERT_EQ(dlg.m_lists.m_nWorkPoints[0], 3);
        EXPECT_TRUE(zh[0] < 0.25 && zh[1] == 0.5 && zh[2] > 0.75) << zh[0] << " " << zh[2];
        // The thick red line runs down the layer, point after point.
        std::vector<int> ys;
        for (const CDCRecord& r : Draw(dlg).m_records)
            if (r.m_eOp == CDCOp::Polyline && r.m_pen.m_nWidth == 3)
                for (const CPoint& p : r.m_logical)
                    ys.push_back(p.y);
        EXPECT_EQ(ys.size(), 3u);
        EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
        SetClay4TimeRate(*typed);
        typed->m_nUserUe0Points[0] = 3;
        for (std::size_t i = 0; i < 3; ++i) {
            typed->m_dUserUe0ZH[0][i] = zh[i];
            typed->m_dUserUe0[0][i] = dlg.m_lists.m_dWorkUe[0][i];
        }
        Click(dlg, IDOK);
    });
    EXPECT_EQ(theApp.m_nUserUe0Points[0], 3);
    EXPECT_TRUE(std::is_sorted(theApp.m_dUserUe0ZH[0].begin(), theApp.m_dUserUe0ZH[0].begin() + 3));

    const auto run = [](CVeldoApp& a) {
        const CEngineStressSource stress(a);
        CRecordingRunInterface ui;
        const auto pRun = MakeClay4TimeRate(a, stress, ui);
        CTimeRateRun& timeRate = *pRun;
        ASSERT_EQ(timeRate.ComputeTimeRateAtPoint(timeRate.PointX(), timeRate.PointY()),
                  CTimeRateRun::EOutcome::Completed);
        ASSERT_TRUE(timeRate.ComputeUserUe0Settlement());
    };
    run(theApp);
    run(*typed);
    // Ue0 grows with depth: the top drains, the bottom keeps the most (not the reverse).
    EXPECT_LT(theApp.m_dDepthDSz[0][1], theApp.m_dDepthDSz[0][39]);
    for (std::size_t k = 0; k <= 10; ++k)
        EXPECT_EQ(theApp.m_dUeArea[0][k], typed->m_dUeArea[0][k]) << k;
    for (std::size_t p = 0; p < 41; ++p)
        EXPECT_EQ(theApp.m_dSu[0][10][p], typed->m_dSu[0][10][p]) << p;
    EXPECT_EQ(theApp.m_dLayerScUserUe[0], typed->m_dLayerScUserUe[0]);
}

TEST_F(UserUe0Dlg, TheTableHoldsTwelveRowsHoweverManyAreInserted) {
    Open([](CUserUe0Dlg& dlg) {
        QTableWidget* pTable = Grid(dlg).TableWidget();
        pTable->setFocus();
        pTable->setCurrentCell(0, 0);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(pTable, Qt::Key_Insert);
        EXPECT_EQ(Grid(dlg).GetRows().GetCount(), 12);
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 12);
        // The mouse cannot add a thirteenth either; it is warned about as the eleventh was.
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dlg, kPointAdd);
        dlg.OnLButtonUp(100, 120);
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 12);
    });
    EXPECT_EQ(Numbers(), std::vector<std::string>{"Error No.1315"});
}

TEST_F(UserUe0Dlg, TheQuestionShowsTheNoteOnPoints) {
    CModalRunner::Expect("IDD_FYI1", KeyScript(Qt::Key_Escape));
    Open([](CUserUe0Dlg& dlg) {
        Click(dlg, kQuestion); // a note of any other name would find no script
    });
}

// Ten rows inserted into the layer of one point and filled in make eleven, which OK refuses,
// telling the user to press Delete on a highlighted line; Delete on a highlighted row leaves ten,
// which OK stores by depth.
TEST_F(UserUe0Dlg, ElevenPointsAreRefusedAtOkUntilDeleteRemovesOne) {
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    Open([](CUserUe0Dlg& dlg) {
        CDatatbl5& grid = Grid(dlg);
        QTableWidget* pTable = grid.TableWidget();
        pTable->setFocus();
        pTable->setCurrentCell(0, 0);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(pTable, Qt::Key_Insert);
        for (int r = 0; r < 10; ++r) {
            TypeIntoCell(grid, r, 0, QString::number(0.04 * (r + 1)));
            TypeIntoCell(grid, r, 1, "10");
        }
        ASSERT_EQ(dlg.m_lists.m_nWorkPoints[0], 11);
        Click(dlg, IDOK);
        ASSERT_TRUE(dlg.isVisible());
        pTable->setFocus();
        pTable->setCurrentCell(4, 0); // Z/H 0.20
        QTest::keyClick(pTable, Qt::Key_Delete);
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 10);
        Click(dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(NumberedMessages()[0],
              NumberAndText(NumberedMessage(CStagedMessage::UserUe0TooMany, {1})));
    EXPECT_EQ(theApp.m_nUserUe0Points[0], 10);
    EXPECT_NEAR(theApp.m_dUserUe0ZH[0][3], 0.16, 1e-12);
    EXPECT_NEAR(theApp.m_dUserUe0ZH[0][4], 0.24, 1e-12);
    EXPECT_EQ(theApp.m_dUserUe0[0][4], 10.0);
    EXPECT_EQ(theApp.m_dUserUe0ZH[0][9], 0.5);
    EXPECT_EQ(theApp.m_dUserUe0[0][9], 50.0);
}

// Text that is not a number, typed into the third row's Ue, stays as typed when the first row
// goes, taken by Delete or by the mouse.
TEST_F(UserUe0Dlg, TextInACellOutlivesTheRemovalOfAnotherRow) {
    theApp.m_nUserUe0Points[0] = 3;
    for (std::size_t i = 0; i < 3; ++i) {
        theApp.m_dUserUe0ZH[0][i] = 0.1 + 0.2 * static_cast<double>(i);
        theApp.m_dUserUe0[0][i] = 10.0 + 20.0 * static_cast<double>(i);
    }
    for (const bool bMouse : {false, true}) {
        SCOPED_TRACE(bMouse ? "mouse" : "Delete");
        Open([bMouse](CUserUe0Dlg& dlg) {
            CDatatbl5& grid = Grid(dlg);
            QTableWidget* pTable = grid.TableWidget();
            TypeIntoCell(grid, 2, 1, "12a");
            if (bMouse) {
                const QPoint shallowest = DrawnPoint(dlg, 0);
                Click(dlg, kPointDelete);
                dlg.OnLButtonUp(shallowest.x(), shallowest.y());
            } else { // the first row highlighted by its number, which closes any cell editor
                QTest::mouseClick(pTable->verticalHeader()->viewport(), Qt::LeftButton, {},
                                  QPoint(5, pTable->rowViewportPosition(0) + 5));
                QTest::keyClick(pTable, Qt::Key_Delete);
            }
            ASSERT_EQ(grid.GetRows().GetCount(), 2);
            EXPECT_EQ(grid.GetCells().GetCell(0, 1).GetValue().ToDouble(), 30.0);
            EXPECT_EQ(grid.GetCells().GetCell(1, 1).GetValue().ToString(), "12a");
            EXPECT_EQ(pTable->item(1, 1)->text(), "12a");
        });
    }
}

// Values out of range are named while editing and at OK, which shows the failing cell, whichever
// layer is shown then: OK shows the layer that holds it, on that cell. A cell left without a
// number is named as that by "<", which keeps its layer shown, and again by OK, on that cell.
TEST_F(UserUe0Dlg, TypedValuesAreCheckedWhileEditingAndAtOk) {
    const struct {
        const char* sCase;
        int nColumn;
        const char* sTyped;
        std::vector<std::string> numbers;
        std::optional<CCheckMessage> okMessage; // none: "Please enter a number."
    } cases[] = {
        {"Z/H 1.2",
         0,
         "1.2",
         {"Error No.1314", "Error No.1316"},
         NumberedMessage(CStagedMessage::UserUe0ZH, {2})},
        {"Ue -5",
         1,
         "-5",
         {"Error No.1317"},
         NumberedMessage(CStagedMessage::UserUe0Negative, {2})},
        {"Z/H blanked out", 0, "", {}, std::nullopt},
        {"Ue blanked out", 1, "", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        CModalRunner::Reset();
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        for (int i = 0; i < (c.okMessage ? 0 : 2); ++i)
            CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        Open([&c](CUserUe0Dlg& dlg) {
            Click(dlg, kNextLayer);
            TypeIntoCell(Grid(dlg), 0, c.nColumn, c.sTyped);
            Click(dlg, kPrevLayer); // OK from another layer than the one at fault
            Click(dlg, IDOK);
            EXPECT_TRUE(dlg.isVisible()) << c.sCase;
            EXPECT_EQ(dlg.m_nLayer, 2) << c.sCase;
            EXPECT_EQ(Grid(dlg).TableWidget()->item(0, c.nColumn)->text().isEmpty(),
                      *c.sTyped == '\0')
                << c.sCase;
            ExpectCurrentCell(Grid(dlg), 0, c.nColumn);
        });
        EXPECT_EQ(Numbers(), c.numbers) << c.sCase;
        if (c.okMessage) {
            EXPECT_EQ(NumberedMessages().back(), NumberAndText(*c.okMessage)) << c.sCase;
        } else {
            EXPECT_EQ(CModalRunner::Shown().back().sName, "MessageBox") << c.sCase;
            EXPECT_THAT(CModalRunner::Shown().back().texts,
                        ::testing::Contains("Please enter a number."))
                << c.sCase;
        }
    }
}

// Delete on the selected first row of 0.1/11, 0.3/33, 0.5/55: the table shows the two
// points left, each under its own number, as the layer's list holds them, and its window, as
// painted, shows them too (not the rows as they stood before).
TEST_F(UserUe0Dlg, TheTableShowsThePointsLeftAfterARowIsRemoved) {
    theApp.m_nUserUe0Points[0] = 3;
    for (std::size_t i = 0; i < 3; ++i) {
        theApp.m_dUserUe0ZH[0][i] = 0.1 + 0.2 * static_cast<double>(i);
        theApp.m_dUserUe0[0][i] = 11.0 * static_cast<double>(2 * i + 1);
    }
    Open([](CUserUe0Dlg& dlg) {
        QTableWidget* pTable = Grid(dlg).TableWidget();
        QCoreApplication::processEvents();
        QTest::mouseClick(pTable->verticalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(5, pTable->rowViewportPosition(0) + 5));
        QCoreApplication::processEvents();
        QTest::keyClick(pTable, Qt::Key_Delete);
        EXPECT_EQ(ShownRows(*pTable), (std::vector<QString>{"1: 0.30 | 33.0", "2: 0.50 | 55.0"}));
        EXPECT_TRUE(PaintedAsItIs(*pTable->viewport()));
        EXPECT_EQ(dlg.m_lists.m_nWorkPoints[0], 2);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(theApp.m_nUserUe0Points[0], 2);
    EXPECT_EQ(theApp.m_dUserUe0[0][0], 33.0);
}

// "<" and ">" read the table before another layer replaces it: letters, or a cell blanked out,
// are refused on their cell, which keeps its text, and the layer stays shown with its buttons;
// a number typed over them lets the button go on.
TEST_F(UserUe0Dlg, LayerButtonsRefuseACellThatHoldsNoNumber) {
    const struct {
        const char* sCase;
        int nButton;
        int nLayer; // the layer shown as the button is pressed
        int nColumn;
        const char* sTyped;
        bool bEnter; // false: the cell's editor is still open as the button is pressed
    } cases[] = {
        {"> with letters as Ue", kNextLayer, 1, 1, "xyz", true},
        {"> with letters as Z/H still being typed", kNextLayer, 1, 0, "abc", false},
        {"< with Z/H blanked out", kPrevLayer, 2, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCase);
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        Open([&c](CUserUe0Dlg& dlg) {
            if (c.nLayer == 2)
                Click(dlg, kNextLayer);
            if (c.bEnter)
                TypeIntoCell(Grid(dlg), 0, c.nColumn, c.sTyped, Qt::Key_Return);
            else
                TypeIntoOpenCell(Grid(dlg), 0, c.nColumn, c.sTyped);
            Click(dlg, c.nButton);
            EXPECT_EQ(dlg.m_nLayer, c.nLayer);
            ExpectCurrentCell(Grid(dlg), 0, c.nColumn);
            EXPECT_EQ(Grid(dlg).TableWidget()->item(0, c.nColumn)->text(), c.sTyped);
            EXPECT_TRUE(GetDlgItem(dlg, c.nButton)->isEnabled());
            TypeIntoCell(Grid(dlg), 0, c.nColumn, "0.5", Qt::Key_Return);
            Click(dlg, c.nButton);
            EXPECT_EQ(dlg.m_nLayer, 3 - c.nLayer);
        });
        std::vector<std::vector<std::string>> boxes;
        for (const CShownModal& modal : CModalRunner::Shown())
            if (modal.sName == "MessageBox")
                boxes.push_back(modal.texts);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_THAT(boxes[0], ::testing::Contains("Please enter a number."));
        EXPECT_TRUE(NumberedMessages().empty());
    }
}

// The buttons lead from one consolidating layer to another, past a layer that does not
// consolidate, and are enabled only where there is one to go to. The dialog opens with the focus
// on the table's first cell, or on ">" when the first layer has no table; the focus goes back to
// the table when ">" turns grey.
TEST_F(UserUe0Dlg, LayerButtonsLeadToConsolidatingLayersAndTheFocusOpensWhereOneTypes) {
    const struct {
        const char* sCase;
        int nLayers;
        std::vector<std::size_t> consolidating; // 0-based
        bool bNextAtOpening;
        int nFocusAtOpening;
        int nLayerAfterNext;
        bool bPrevAfterNext;
    } cases[] = {
        {"one consolidating layer", 3, {0}, false, kGrid, 1, false},
        {"two consolidating layers", 3, {0, 1}, true, kGrid, 2, true},
        {"the first does not consolidate", 3, {1}, true, kNextLayer, 2, false},
        {"one between does not consolidate", 4, {0, 2}, true, kGrid, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCase);
        theApp.m_nFoundLayers = c.nLayers;
        theApp.m_bLayerConsolidates.fill(0);
        for (const std::size_t j : c.consolidating)
            theApp.m_bLayerConsolidates[j] = 1;
        Open([&c](CUserUe0Dlg& dlg) {
            EXPECT_FALSE(GetDlgItem(dlg, kPrevLayer)->isEnabled());
            EXPECT_EQ(GetDlgItem(dlg, kNextLayer)->isEnabled(), c.bNextAtOpening);
            EXPECT_EQ(GetFocusedDlgCtrlID(dlg), c.nFocusAtOpening);
            if (c.nFocusAtOpening == kGrid)
                ExpectCurrentCell(Grid(dlg), 0, 0);
            Click(dlg, kNextLayer);
            EXPECT_EQ(dlg.m_nLayer, c.nLayerAfterNext);
            EXPECT_FALSE(GetDlgItem(dlg, kNextLayer)->isEnabled());
            EXPECT_EQ(GetDlgItem(dlg, kPrevLayer)->isEnabled(), c.bPrevAfterNext);
            ExpectCurrentCell(Grid(dlg), 0, 0);
        });
    }
}

TEST_F(UserUe0Dlg, AnEmptyLayerIsRefusedAtOk) {
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    Open([](CUserUe0Dlg& dlg) {
        Grid(dlg).GetRows().RemoveRow(0);
        Click(dlg, IDOK);
        EXPECT_TRUE(dlg.isVisible());
    });
    EXPECT_EQ(Numbers(), std::vector<std::string>{"Error No.1319"});
}

TEST_F(UserUe0Dlg, LayersShownStopAboveTheLowestAndOkStoresThemInKilopascals) {
    theApp.m_nUnits = 1;
    theApp.m_nUserUe0Points[2] = 4; // the lowest layer keeps what it holds
    theApp.m_bLayerConsolidates[0] = 0;
    const int nResult = Open([](CUserUe0Dlg& dlg) {
        // Layer 1 does not consolidate: no table, no mouse buttons.
        EXPECT_FALSE(Grid(dlg).isVisible());
        EXPECT_FALSE(GetDlgItem(dlg, kPointAdd)->isVisible());
        const auto texts = Draw(dlg).Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const CDCRecord& r) {
            return r.m_sText == "Layer 1 does not undergo consolidation";
        }));
        EXPECT_FALSE(GetDlgItem(dlg, kPrevLayer)->isEnabled());
        Click(dlg, kNextLayer);
        EXPECT_EQ(dlg.m_nLayer, 2);
        EXPECT_FALSE(GetDlgItem(dlg, kNextLayer)->isEnabled());
        EXPECT_TRUE(Grid(dlg).isVisible());
        TypeIntoCell(Grid(dlg), 0, 1, "100.0");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_NEAR(theApp.m_dUserUe0[1][0], 100.0 / 20.8846, 1e-12); // 4.788 kPa
    EXPECT_NEAR(theApp.m_dUserUe0[0][0], 50.0, 1e-9);
    EXPECT_EQ(theApp.m_nUserUe0Points[2], 4);
    EXPECT_TRUE(m_pDoc->IsModified());
}

} // namespace
