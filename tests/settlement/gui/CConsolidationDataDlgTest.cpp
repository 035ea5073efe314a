// The consolidation data as the user edits them in their table: what OK stores, what it refuses
// while leaving the project as it was, and what clicks on the table do.
#include "settlement/gui/CConsolidationDataDlg.h"
#include "settlement/core/SettlementMessages.h"
#include "support/ProjectBuilder.h"

#include "app/gui/kit/InputEditors.h"
#include "support/ClippedCells.h"
#include "support/EditorDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <functional>

namespace {

using CMessages = std::vector<std::pair<std::string, std::string>>;

class ConsolidationDataDlg : public CEditorDialogTest {
protected:
    // Three layers; layers 1 and 3 consolidate. Cc 0.6, Cr 0.07, e0 0.7, Cv 0.02 m²/day.
    void SetUp() override {
        CEditorDialogTest::SetUp();
        CProjectBuilder(theApp)
            .Units(0)
            .FoundationLayers(3)
            .Consolidates(0)
            .Consolidates(2)
            .Consolidates(1, false);
        theApp.m_bLayerOverConsolidated.fill(0);
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1108); }
    // What the panel's label says of the layer it shows.
    static QString PanelLayer(QDialog& dialog) { return GetDlgItem<QLabel>(dialog, 1080)->text(); }
    // Layers 1 and 2 consolidate, over-consolidated, with OCRs 1.5 and 2.5.
    static void OverConsolidateLayers1And2() {
        CProjectBuilder(theApp)
            .Consolidates(1)
            .OverConsolidated(0, true)
            .OverConsolidated(1, true)
            .Ocr(0, 1.5)
            .Ocr(1, 2.5);
    }
    // Runs the dialog with script, then Cancel if it is still open.
    void Run(std::function<void(QDialog&)> script, int nHighlightRow = -1) {
        CModalRunner::Expect("IDD_CONSOLIDATION_DATA", [script](QDialog& dialog) {
            script(dialog);
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        OpenInputEditor(CInputEditor::Consolidation, nHighlightRow);
    }
};

TEST_F(ConsolidationDataDlg, StoresTheTableAndThePanelOnOk) {
    Run([](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 3, "0.5");  // Cc of layer 1
        TypeIntoCell(Grid(dialog), 2, 6, "0.04"); // Cv of layer 3
        PressCell(Grid(dialog), 2, 2);            // layer 3 becomes O.C.
        EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 3");
        TypeInto(dialog, 1399, "2.5"); // its OCR, OK pressed straight after
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(theApp.m_dCc[0], 0.5);
    EXPECT_EQ(theApp.m_dCv[2], 0.04);
    EXPECT_EQ(theApp.m_bLayerOverConsolidated[2], 1);
    EXPECT_EQ(theApp.m_dOcr[2], 2.5);
    EXPECT_TRUE(m_pDoc->IsModified());
}

// A number typed into another layer's row never takes the panel's values, which belong to the
// layer the panel showed: the panel stores them there as the row becomes current, then shows the
// row's own, and OK stores each layer's OCR as it was set.
TEST_F(ConsolidationDataDlg, ATypedCellNeverTakesThePanelOfAnotherLayer) {
    theApp.m_bLayerOverConsolidated[0] = 1;
    theApp.m_bLayerOverConsolidated[2] = 1;
    theApp.m_dOcr[0] = 1.5;
    theApp.m_dOcr[2] = 2.5;
    Run([](QDialog& dialog) {
        TypeInto(dialog, 1399, "1.2");           // layer 1's OCR
        TypeIntoCell(Grid(dialog), 2, 3, "0.5"); // Cc of layer 3
        EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 3");
        EXPECT_EQ(Text(dialog, 1399), "2.5");
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(theApp.m_dCc[2], 0.5);
    EXPECT_EQ(theApp.m_dOcr[2], 2.5);
    EXPECT_EQ(theApp.m_dOcr[0], 1.2);
}

// By the keyboard alone, over four layers: whichever key moves the table to another layer's row,
// the panel stores the OCR typed for the layer it showed and shows that row's layer with its own
// OCR, and OK stores each layer's OCR as it was typed.
TEST_F(ConsolidationDataDlg, ThePanelFollowsTheRowTheKeysMoveTo) {
    struct CKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct CStep {
        std::vector<CKey> keys; // pressed in the table
        int nLayer;             // then shown in the panel, 1-based
    };
    struct CCase {
        const char* name;
        int nColumn; // current as the walk starts on row 1
        std::vector<CStep> steps;
    };
    const CCase cases[] = {
        {"arrows", 3, {{{{Qt::Key_Down}}, 2}, {{{Qt::Key_Down}}, 3}, {{{Qt::Key_Down}}, 4}}},
        {"Tab at a row's end",
         0,
         {{{{Qt::Key_End}, {Qt::Key_Tab}}, 2},
          {{{Qt::Key_End}, {Qt::Key_Tab}}, 3},
          {{{Qt::Key_End}, {Qt::Key_Tab}}, 4}}},
        {"Page Down, Up, Shift+Tab at a row's start",
         3,
         {{{{Qt::Key_PageDown}}, 4},
          {{{Qt::Key_Up}}, 3},
          {{{Qt::Key_Home}, {Qt::Key_Backtab, Qt::ShiftModifier}}, 2}}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CProjectBuilder builder(theApp);
        builder.FoundationLayers(4);
        for (int j = 0; j < 4; ++j)
            builder.Consolidates(j).OverConsolidated(j, true).Ocr(j, 1.1 + 0.1 * j);
        Run([&c](QDialog& dialog) {
            QTableWidget* pTable = Grid(dialog).TableWidget();
            pTable->setFocus();
            pTable->setCurrentCell(0, c.nColumn);
            TypeInto(dialog, 1399, "3.1");
            for (const CStep& step : c.steps) {
                pTable->setFocus(); // back from the panel, on the cell left
                for (const CKey& key : step.keys)
                    QTest::keyClick(pTable, key.key, key.modifiers);
                EXPECT_EQ(pTable->currentRow(), step.nLayer - 1);
                EXPECT_EQ(PanelLayer(dialog), QString("Data for Layer # %1").arg(step.nLayer));
                EXPECT_EQ(Text(dialog, 1399), QString::number(1.0 + 0.1 * step.nLayer));
                TypeInto(dialog, 1399, QString::number(3.0 + 0.1 * step.nLayer));
            }
            Click(dialog, IDOK);
            EXPECT_FALSE(dialog.isVisible());
        });
        for (int j = 0; j < 4; ++j)
            EXPECT_DOUBLE_EQ(theApp.m_dOcr[j], 3.1 + 0.1 * j) << "layer " << j + 1;
    }
}

// Space on a tick box of the row the panel already shows only ticks: what the panel holds stays
// that layer's, and the layer the panel showed before keeps the OCR typed for it.
TEST_F(ConsolidationDataDlg, SpaceOnATickBoxOnlyTicks) {
    struct CCase {
        const char* name;
        int nColumn;
        std::function<void()> expect;
    };
    const CCase cases[] = {
        {"drained at the top", 9, [] { EXPECT_EQ(theApp.m_nDrainage[1], 1); }},
        {"consolidating", 0, [] { EXPECT_EQ(theApp.m_bLayerConsolidates[1], 0); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OverConsolidateLayers1And2();
        theApp.m_nDrainage[1] = 0;
        Run([&c](QDialog& dialog) {
            QTableWidget* pTable = Grid(dialog).TableWidget();
            pTable->setFocus();
            pTable->setCurrentCell(0, c.nColumn);
            TypeInto(dialog, 1399, "1.2"); // layer 1's OCR
            pTable->setFocus();
            QTest::keyClick(pTable, Qt::Key_Down);
            TypeInto(dialog, 1399, "2.2"); // layer 2's OCR
            pTable->setFocus();
            QTest::keyClick(pTable, Qt::Key_Space);
            EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 2");
            EXPECT_EQ(Text(dialog, 1399), "2.2");
            ExpectCurrentCell(Grid(dialog), 1, c.nColumn);
            Click(dialog, IDOK);
            EXPECT_FALSE(dialog.isVisible());
        });
        c.expect();
        EXPECT_EQ(theApp.m_dOcr[0], 1.2);
        EXPECT_EQ(theApp.m_dOcr[1], 2.2);
    }
}

// An OCR that is no number, left for another row of the table, is refused once and keeps the
// panel on its layer; once mended, the panel shows the row the user is on as the focus comes back
// to the table.
TEST_F(ConsolidationDataDlg, AnOcrThatIsNoNumberIsRefusedOnceAndKeepsItsLayer) {
    OverConsolidateLayers1And2();
    CModalRunner::Expect("MessageBox", [](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
        AnswerBox(QMessageBox::Ok)(box);
    });
    Run([](QDialog& dialog) {
        QTableWidget* pTable = Grid(dialog).TableWidget();
        pTable->setFocus();
        pTable->setCurrentCell(0, 3);
        TypeInto(dialog, 1399, "1.x");
        pTable->setFocus();
        QTest::keyClick(pTable, Qt::Key_Down);
        QCoreApplication::processEvents(); // the OCR edit left is checked
        EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 1");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1399));
        TypeInto(dialog, 1399, "1.2");
        pTable->setFocus();
        EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 2");
        EXPECT_EQ(Text(dialog, 1399), "2.5");
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(theApp.m_dOcr[0], 1.2);
    EXPECT_EQ(theApp.m_dOcr[1], 2.5);
}

// While Cv varies, the layer's grey Cv cell stands for its table of Cvs: Space or a key typed
// there opens that table, as a click on "CLICK for DATA" does, and never a cell editor that
// blanks the Cv (OK then refused the blank).
TEST_F(ConsolidationDataDlg, AKeyOnTheCvCellOpensTheCvTableWhileCvVaries) {
    theApp.m_bCvVaries = 1;
    for (const QString& sKey : {QString(" "), QString("5"), QString(".")}) {
        SCOPED_TRACE(sKey.toStdString());
        CModalRunner::Expect("IDD_CV_VARY", [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Variation of CV for 10 different times for layer #3");
            Click(dialog, IDCANCEL);
        });
        Run([&sKey](QDialog& dialog) {
            QTableWidget* pTable = Grid(dialog).TableWidget();
            pTable->setFocus();
            pTable->setCurrentCell(2, 6);
            QTest::keyClick(pTable, sKey.front().toLatin1());
            EXPECT_EQ(pTable->indexWidget(pTable->model()->index(2, 6)), nullptr) << "an editor";
            EXPECT_EQ(pTable->item(2, 6)->text(), "0.0200");
            Click(dialog, IDOK);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
        EXPECT_EQ(theApp.m_dCv[2], 0.02);
    }
}

// From the keyboard: Space on layer 2's tick makes it consolidate, as a click does, shows it in
// the panel and leaves the user on that cell, though the table is filled anew, so that a second
// Space takes the tick back.
TEST_F(ConsolidationDataDlg, SpaceTicksALayerAndStaysOnItsCell) {
    Run([](QDialog& dialog) {
        QTableWidget* pTable = Grid(dialog).TableWidget();
        pTable->setFocus();
        pTable->setCurrentCell(1, 0);
        QTest::keyClick(pTable, Qt::Key_Space);
        EXPECT_EQ(PanelLayer(dialog), "Data for Layer # 2");
        ExpectCurrentCell(Grid(dialog), 1, 0);
        QTest::keyClick(pTable, Qt::Key_Space);
        ExpectCurrentCell(Grid(dialog), 1, 0);
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(theApp.m_bLayerConsolidates[1], 0);
}

// Whichever preconsolidation mode is chosen, the radio of the other one is drawn as a radio that
// can be used: white inside, where the edits of the mode not chosen are filled with the grey.
TEST_F(ConsolidationDataDlg, TheRadioOfTheModeNotChosenLooksUsable) {
    for (int bByPop : {0, 1}) {
        theApp.m_bPreconsolidationByPop = bByPop;
        Run([bByPop](QDialog& dialog) {
            const QImage image = dialog.grab().toImage();
            auto* pRadio = GetDlgItem<QRadioButton>(dialog, bByPop ? 1395 : 1396);
            ASSERT_TRUE(pRadio->isEnabled());
            ASSERT_FALSE(pRadio->isChecked());
            QStyleOptionButton option;
            option.initFrom(pRadio);
            const QPoint centre =
                pRadio->style()
                    ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, pRadio)
                    .center();
            EXPECT_EQ(image.pixelColor(pRadio->mapTo(&dialog, centre)), QColor(Qt::white))
                << bByPop;
            const QWidget* pIdle = GetDlgItem(dialog, bByPop ? 1399 : 1397);
            ASSERT_FALSE(pIdle->isEnabled());
            EXPECT_EQ(image.pixelColor(pIdle->mapTo(&dialog, pIdle->rect().center())),
                      QColor(192, 192, 192))
                << bByPop;
        });
    }
}

// The labels of the (Pc-Po) edits ("is given at the layer's boundaries :", "Top", "Bottom")
// are usable only in that mode: in the OCR mode they are disabled and drawn grey, not black.
TEST_F(ConsolidationDataDlg, TheLabelsOfThePopEditsAreGreyedInTheOcrMode) {
    for (int bByPop : {0, 1}) {
        SCOPED_TRACE(bByPop);
        theApp.m_bPreconsolidationByPop = bByPop;
        Run([bByPop](QDialog& dialog) {
            const QImage image = dialog.grab().toImage();
            for (const int nId : {1079, 1022, 1025}) {
                const QWidget* pLabel = GetDlgItem(dialog, nId);
                EXPECT_EQ(pLabel->isEnabled(), bByPop == 1) << nId;
                // The darkest pixel of the label is its text's colour.
                int nDarkest = 255;
                const QRect area(pLabel->mapTo(&dialog, QPoint(0, 0)), pLabel->size());
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x)
                        nDarkest = std::min(nDarkest, qGray(image.pixel(x, y)));
                }
                EXPECT_EQ(nDarkest, bByPop ? 0 : 128) << nId;
            }
        });
    }
}

// The heading of the table's current column is drawn bold, and every heading reads whole so
// ("Layer Undergoing Consolidation", "Free draining at :"), whichever column is current.
TEST_F(ConsolidationDataDlg, EveryHeadingOfTheTableReadsWholeInBold) {
    Run([](QDialog& dialog) {
        const QTableWidget* pTable = Grid(dialog).TableWidget();
        const QHeaderView* pHeader = pTable->horizontalHeader();
        for (int c = 0; c < pTable->columnCount(); ++c)
            EXPECT_GE(pTable->columnWidth(c), pHeader->sectionSizeHint(c)) << "column " << c;
    });
}

// A compression index of a million reads whole as the dialog opens, and no column is narrower
// than it opens with the usual index.
TEST_F(ConsolidationDataDlg, OpensWithEveryNumberWhole) {
    auto open = [this](double dCc, const char* sCc) {
        theApp.m_dCc[0] = dCc;
        CTableLook look;
        Run([&look, sCc](QDialog& dialog) {
            EXPECT_EQ(Grid(dialog).TableWidget()->item(0, 3)->text(), sCc);
            look = TableLook(Grid(dialog));
        });
        return look;
    };
    const CTableLook usual = open(0.6, "0.6000");
    ExpectWholeAndNoNarrower(usual, open(1.0e6, "1000000.0000"));
}

TEST_F(ConsolidationDataDlg, RefusesBadDataAndStoresNothing) {
    struct CCase {
        const char* name;
        std::function<void()> project;
        std::function<void(QDialog&)> edit;
        CCheckMessage expected;
    };
    const CCase cases[] = {
        {"Cv of 0 typed", [] {}, [](QDialog& d) { TypeIntoCell(Grid(d), 2, 6, "0"); },
         NumberedMessage(CSettlementMessage::LayerCv, {3})},
        {"e0 of -1 typed", [] {}, [](QDialog& d) { TypeIntoCell(Grid(d), 0, 5, "-1"); },
         NumberedMessage(CSettlementMessage::Compressibility, {1})},
        {"a stored Cv of 0 in a layer that does not consolidate", [] { theApp.m_dCv[1] = 0.0; },
         [](QDialog&) {}, NumberedMessage(CSettlementMessage::LayerCv, {2})},
        {"e0 not given, a stored e0 below 0",
         [] {
             theApp.m_bE0NotGiven = 1;
             theApp.m_dE0[2] = -0.5;
         },
         [](QDialog&) {}, NumberedMessage(CSettlementMessage::Compressibility, {3})},
        {"an N.C. layer with an OCR above 1", [] { theApp.m_dOcr[2] = 1.5; }, [](QDialog&) {},
         NumberedMessage(CSettlementMessage::NormallyConsolidatedConflict, {3})},
        {"(Pc-Po) mode, a negative bottom",
         [] {
             theApp.m_bPreconsolidationByPop = 1;
             theApp.m_bLayerOverConsolidated[0] = 1;
             theApp.m_dPopBottom[0] = -3.0;
         },
         [](QDialog&) {}, NumberedMessage(CSettlementMessage::PopBottom, {1})},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture: a new project and document, no modal shown.
        TearDown();
        SetUp();
        m_pDoc->SetModifiedFlag(false);
        c.project();
        const double dCv2 = theApp.m_dCv[2];
        const double dE0 = theApp.m_dE0[0];
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Run([&c](QDialog& dialog) {
            c.edit(dialog);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_EQ(NumberedMessages(), (CMessages{NumberAndText(c.expected)}));
        // Neither the refusal nor the Cancel after it stored anything.
        EXPECT_EQ(theApp.m_dCv[2], dCv2);
        EXPECT_EQ(theApp.m_dE0[0], dE0);
        EXPECT_FALSE(m_pDoc->IsModified());
    }
}

TEST_F(ConsolidationDataDlg, ClicksOnTheTableChangeTheWorkingLayers) {
    CProjectBuilder(theApp).OverConsolidated(0, true).Ocr(0, 2.0);
    theApp.m_bCvVaries = 1;
    theApp.m_sShowCvNote = "NOSHOW";
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK)); // 1903
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK)); // 1901
    CModalRunner::Expect("IDD_CV_VARY", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Variation of CV for 10 different times for layer #3");
        Click(dialog, IDCANCEL);
    });
    Run([](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1399), "2");
        PressCell(Grid(dialog), 0, 1); // layer 1 becomes N.C.: its OCR goes back to 1
        EXPECT_EQ(Text(dialog, 1399), "1");
        PressCell(Grid(dialog), 1, 7); // Cv table of a layer that does not consolidate
        EXPECT_FALSE(GetDlgItem(dialog, 1399)->isVisible());
        PressCell(Grid(dialog), 2, 7); // Cv table of layer 3
        PressCell(Grid(dialog), 1, 0); // layer 2 now consolidates
        EXPECT_TRUE(GetDlgItem(dialog, 1399)->isVisible());
    });
    EXPECT_EQ(
        NumberedMessages(),
        (CMessages{NumberAndText(NumberedMessage(CSettlementMessage::NormallyConsolidatedReset)),
                   NumberAndText(NumberedMessage(CSettlementMessage::NotConsolidating, {2}))}));
    EXPECT_EQ(theApp.m_dOcr[0], 2.0); // cancelled
}

TEST_F(ConsolidationDataDlg, HighlightsTheRowOfTheSoilPropertyTable) {
    const QColor green(0x4F, 0xFF, 0x50);
    auto colour = [](QDialog& dialog, int nRow, int nColumn) {
        return Grid(dialog).TableWidget()->item(nRow, nColumn)->background().color();
    };
    CModalRunner::Expect("IDD_SHOW_NOSHOW_CV", ClickScript(IDOK)); // while its flag is "SHOW"
    Run(
        [&](QDialog& dialog) {
            for (int c = 1; c <= 6; ++c)
                EXPECT_EQ(colour(dialog, 2, c), green) << c;
            EXPECT_NE(colour(dialog, 1, 3), green);
            Click(dialog, 1405); // Cv varies: the refill gives cell 6 the Cv colour
            EXPECT_EQ(colour(dialog, 2, 6), QColor(192, 192, 192));
            EXPECT_EQ(colour(dialog, 2, 5), green);
        },
        2);
}

TEST_F(ConsolidationDataDlg, EnterMovesBetweenThePopEditsWithoutClosing) {
    theApp.m_bPreconsolidationByPop = 1;
    Run([](QDialog& dialog) {
        GetDlgItem(dialog, 1397)->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1398));
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1397));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(m_pDoc->IsModified());
}

} // namespace
