// The input-data menu: its look by analysis type, the count edits, the editors it opens and
// what it reports when they close, Enter, OK and Cancel.
#include "app/gui/CModifyInputDlg.h"
#include "app/core/AppMessages.h"
#include "app/core/ComplexGeometry.h"
#include "app/gui/CVeldoDoc.h"
#include "editors/core/EditorMessages.h"
#include "support/EditorDialogTest.h"
#include "support/GridTyping.h"
#include "support/InputEditorDoubles.h"
#include "support/ProjectBuilder.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Message = std::pair<std::string, std::string>; // number line, text

// Types into a count edit as the user does: it gets the focus and its text is replaced.
void TypeCount(QDialog& dialog, int nId, const QString& sText) {
    auto* pEdit = GetDlgItem<QLineEdit>(dialog, nId);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClicks(pEdit, sText);
}

void ExpectMessageBoxes(int nCount = 1) {
    for (int n = 0; n < nCount; ++n)
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
}

// The numbered messages shown so far.
std::vector<Message> Messages() {
    std::vector<Message> messages;
    for (const CShownModal& shown : CModalRunner::Shown()) {
        if (shown.sName == "IDD_POLICING" && shown.texts.size() == 2)
            messages.emplace_back(shown.texts[1], shown.texts[0]);
    }
    return messages;
}

std::vector<std::string> MessageNumbers() {
    std::vector<std::string> numbers;
    for (const Message& message : Messages())
        numbers.push_back(message.first);
    return numbers;
}

bool Checked(QDialog& dialog, int nId) {
    return GetDlgItem<QRadioButton>(dialog, nId)->isChecked();
}

// Layer 1 starting right of layer 0: the embankment geometry check fails (Error No.1014).
void NarrowUpperLayer() {
    theApp.m_dEmbX1[1] = theApp.m_dEmbX1[0] + 0.5;
}

class ModifyInputDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nGeometryType = 1;
    }
    void TearDown() override {
        if (m_pDoc)
            m_pDoc->OnCloseDocument();
        m_pDoc.reset();
        CProjectDialogTest::TearDown();
    }
    // Shows the menu; the script acts in it and must close it.
    int Run(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_INPUT", std::move(script));
        CModifyInputDlg dlg;
        return dlg.DoModal();
    }
    // An open project whose document is not modified, with the analysis type nType.
    void OpenProject(int nType) {
        theApp.m_sShowHowToHelp = "NOSHOW";
        m_pDoc = std::make_unique<CVeldoDoc>(&m_mainWindow);
        m_pDoc->OnNewDocument();
        theApp.m_nGeometryType = nType;
        m_pDoc->SetModifiedFlag(false);
    }

    // A fresh 2D project with simple geometry in English units, no box shown yet.
    static void NewSimpleProject() {
        CModalRunner::Reset();
        theApp.ResetProjectData();
        theApp.m_nUnits = 1;
        theApp.m_nGeometryType = 1;
        theApp.m_bComplexGeometry = 0;
    }

    CInputEditorDoubles m_editors;
    QWidget m_mainWindow;
    std::unique_ptr<CVeldoDoc> m_pDoc;
};

TEST_F(ModifyInputDlg, LookFollowsTheAnalysisType) {
    struct Case {
        int nType;
        const char* caption;
        bool bFootings;
        bool bRadiosEnabled;
        bool bComplexShown;
    };
    const Case cases[] = {
        {0, "Input Data Menu -- Multiple Footings", true, false, true},
        {1, "Input Data Menu -- 2D Geometry", false, true, false},
        {2, "Input Data Menu -- Approximate 3D Geometry", false, false, true},
    };
    for (const Case& c : cases) {
        theApp.m_nGeometryType = c.nType;
        theApp.m_bComplexGeometry = 0; // footings and 3D are always complex
        Run([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
            for (int nId : {1422, 1053, 1014})
                EXPECT_EQ(GetDlgItem(dialog, nId)->isVisible(), c.bFootings) << nId;
            for (int nId : {1421, 1120, 1013})
                EXPECT_EQ(GetDlgItem(dialog, nId)->isVisible(), !c.bFootings) << nId;
            for (int nId : {1269, 1268})
                EXPECT_EQ(GetDlgItem(dialog, nId)->isEnabled(), c.bRadiosEnabled) << nId;
            EXPECT_EQ(Checked(dialog, 1268), c.bComplexShown);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1012)), "2");
            Press(dialog, Qt::Key_Escape);
        });
    }
}

TEST_F(ModifyInputDlg, TooManyEmbankmentLayersAreReplacedWith20) {
    ExpectMessageBoxes();
    Run([](QDialog& dialog) {
        TypeCount(dialog, 1013, "25");
        Press(dialog, Qt::Key_Tab);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1013));
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1013)), "20");
        EXPECT_EQ(theApp.m_nEmbankLayers, 20);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(Messages(), ElementsAre(NumberAndText(
                                NumberedMessage(CAppMessage::TypedEmbankmentLayers, {25}))));
    EXPECT_EQ(theApp.m_nEmbankLayers, 2) << "Cancel restores the count";
}

// A count refused on leaving its edit does not hold Cancel back: the mouse on Cancel takes the
// focus from the edit and closes the menu without a word, the counts as they were.
TEST_F(ModifyInputDlg, CancelByMouseClosesWhateverACountEditHolds) {
    const int nResult = Run([](QDialog& dialog) {
        auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1012);
        pEdit->setFocus();
        pEdit->setText("0");
        QWidget* pCancel = GetDlgItem(dialog, IDCANCEL);
        QTest::mousePress(pCancel, Qt::LeftButton);
        QTest::mouseRelease(pCancel, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(theApp.m_nFoundLayers, 2);
}

TEST_F(ModifyInputDlg, CountsOutOfRangeAreRefusedWhenLeavingTheEdit) {
    struct Case {
        int nType;
        int nId;
        const char* typed;
        int CVeldoApp::*pCount;
        CAppMessage eExpected;
        std::string sCaption;
    };
    const std::string kPlain = "Conflict . . . . ";
    using enum CAppMessage;
    const Case cases[] = {
        {1, 1012, "51", &CVeldoApp::m_nFoundLayers, TooManyFoundationLayers,
         "Conflict with Veldo capacity . . ."},
        {1, 1012, "0", &CVeldoApp::m_nFoundLayers, FoundationLayerRange, kPlain},
        {2, 1013, "-1", &CVeldoApp::m_nEmbankLayers, EmbankmentLayerRange, kPlain},
        {0, 1014, "101", &CVeldoApp::m_nFootings, FootingRange, kPlain},
        {0, 1014, "-3", &CVeldoApp::m_nFootings, FootingRange, kPlain},
    };
    for (const Case& c : cases) {
        CModalRunner::Reset();
        theApp.m_nGeometryType = c.nType;
        const int nBefore = theApp.*c.pCount;
        ExpectMessageBoxes();
        Run([&c, nBefore](QDialog& dialog) {
            TypeCount(dialog, c.nId, c.typed);
            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.nId)) << c.typed;
            EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, c.nId)->selectedText(), c.typed);
            EXPECT_EQ(theApp.*c.pCount, nBefore) << c.typed;
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_THAT(Messages(), ElementsAre(NumberAndText(NumberedMessage(c.eExpected))))
            << c.typed;
        EXPECT_EQ(CModalRunner::Shown()[1].sCaption, c.sCaption);
    }
}

// A count that is no number is refused as the focus leaves it for a button pressed by its Alt
// key: one message, and the button does nothing (no editor or dialog opens, the menu stays), also
// once the time a button let through would take to click has passed.
TEST_F(ModifyInputDlg, AButtonsAltKeyIsStoppedByACountRefusedAsItIsLeft) {
    m_editors.Install(CInputEditor::Soils01To20);
    for (const Qt::Key key : {Qt::Key_O, Qt::Key_M, Qt::Key_G}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        Run([key](QDialog& dialog) {
            TypeCount(dialog, 1012, "abc");
            PressAltKey(dialog, key);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1012));
            Click(dialog, IDCANCEL);
        });
        ASSERT_EQ(CModalRunner::Shown().size(), 2u);
        EXPECT_THAT(CModalRunner::Shown()[1].texts,
                    ::testing::Contains("Please enter an integer."));
    }
    EXPECT_THAT(m_editors.m_opened, IsEmpty());
}

TEST_F(ModifyInputDlg, NoEditorOpensWithACountOutOfRange) {
    m_editors.Install(CInputEditor::Soils01To20);
    m_editors.Install(CInputEditor::Embanks01To20);
    ExpectMessageBoxes(2);
    Run([](QDialog& dialog) {
        // Typed but never left: the buttons check the counts themselves.
        GetDlgItem<QLineEdit>(dialog, 1012)->setText("0");
        Click(dialog, 1041);
        GetDlgItem<QLineEdit>(dialog, 1012)->setText("2");
        GetDlgItem<QLineEdit>(dialog, 1013)->setText("-2");
        Click(dialog, 1042);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1013));
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(MessageNumbers(), ElementsAre("Error No.1012", "Error No.1012"));
    EXPECT_THAT(m_editors.m_opened, IsEmpty());
}

TEST_F(ModifyInputDlg, OkRefusesASimpleEmbankmentWiderThanItsFootprint) {
    theApp.m_bComplexGeometry = 0;
    theApp.m_dEmbankCrest[1] = 103.0; // run 3 / tan 30 = 5.196 > 10 / 2
    ExpectMessageBoxes();
    const int nResult = Run([](QDialog& dialog) {
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        theApp.m_dEmbankCrest[1] = 102.0; // the default: run 3.464
        Click(dialog, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_THAT(Messages(),
                ElementsAre(NumberAndText(NumberedMessage(CAppMessage::EmbankmentIllogical))));
}

TEST_F(ModifyInputDlg, FoundationEditorCodesAreReportedForEveryTypeAndThroughTheChooser) {
    struct Case {
        int nCode;
        bool bUndefinedSoil;
        Message expected;
    };
    const Case cases[] = {
        {103, false, NumberAndText(NumberedMessage(CAppMessage::FoundationGamma, {3}))},
        {205, false, NumberAndText(NumberedMessage(CAppMessage::FoundationPoisson, {5}))},
        {0, true, NumberAndText(NumberedMessage(CAppMessage::FoundationSoilUndefined, {2}))},
    };
    struct Path {
        int nType;
        int nFoundLayers; // above 20: through the chooser
    };
    const Path paths[] = {{0, 2}, {1, 2}, {2, 2}, {0, 21}, {1, 21}};
    for (const Path& path : paths) {
        for (const Case& c : cases) {
            CModalRunner::Reset();
            theApp.ResetProjectData();
            CProjectBuilder(theApp).Geometry(path.nType).FoundationLayers(path.nFoundLayers);
            CInputEditorDoubles editors;
            const bool bUndefined = c.bUndefinedSoil;
            const auto eSheet = CInputEditor::Soils01To20;
            editors.Install(eSheet, {c.nCode, 0}, [bUndefined] {
                if (bUndefined)
                    theApp.m_nFoundPtsSaved[1] = 0;
            });
            if (path.nFoundLayers > 20)
                CModalRunner::Expect("IDD_SOILS_MANY", [](QDialog& chooser) {
                    Click(chooser, 1145);
                    Click(chooser, IDOK);
                });
            ExpectMessageBoxes();
            Run([](QDialog& dialog) {
                Click(dialog, 1041);
                Press(dialog, Qt::Key_Escape);
            });
            EXPECT_THAT(Messages(), ElementsAre(c.expected))
                << "type " << path.nType << ", soils " << path.nFoundLayers;
            EXPECT_EQ(editors.m_opened.size(), 1u);
        }
    }
}

TEST_F(ModifyInputDlg, AMergeOfMoreThan100PointsIsReportedWithItsCount) {
    const Message k101 = NumberAndText(NumberedMessage(CAppMessage::TooManyMergedPoints, {101}));
    const std::pair<int, CInputEditor> buttons[] = {{1041, CInputEditor::Soils01To20},
                                                    {1042, CInputEditor::Embanks01To20}};
    for (const auto& [nButton, eEditor] : buttons) {
        CModalRunner::Reset();
        CInputEditorDoubles editors;
        editors.Install(eEditor, {0, 101});
        ExpectMessageBoxes();
        const int nId = nButton;
        Run([nId](QDialog& dialog) {
            Click(dialog, nId);
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_THAT(Messages(), ElementsAre(k101)) << nButton;
    }
    EXPECT_EQ(theApp.m_nEmbMergedX, 100);
}

TEST_F(ModifyInputDlg, EmbankmentEditorCodeIsReported) {
    theApp.m_nGeometryType = 2;
    m_editors.Install(CInputEditor::Embanks01To20, {302, 0});
    ExpectMessageBoxes();
    Run([](QDialog& dialog) {
        Click(dialog, 1042);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(Messages(),
                ElementsAre(NumberAndText(NumberedMessage(CAppMessage::EmbankmentGamma, {2}))));
}

// After the simple foundation editor the section is checked as the editor left it, not as the
// complex section last built held it. English units: layer 1's top is 100 m = 328.08 ft; layer 2
// given at 330 ft lies above it and is warned of at the centre line (X = 100 m = 328.08 ft), at
// 320 ft it lies below and is not, whatever the section held before the editor opened.
TEST_F(ModifyInputDlg, SimpleFoundationEditorIsCheckedOnTheSoilsItGave) {
    constexpr double kMetresPerFoot = 0.3048;
    struct Case {
        double dBefore; // layer 2's top when the section was last built, ft
        double dGiven;  // layer 2's top the editor gives, ft
        bool bWarned;
    };
    const Case cases[] = {{320.0, 330.0, true}, {330.0, 320.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dGiven);
        NewSimpleProject();
        theApp.m_dFoundElevCL[1] = c.dBefore * kMetresPerFoot;
        ASSERT_FALSE(GenerateComplexGeometry(theApp)); // as the last OK of the menu built it
        CInputEditorDoubles editors;
        const double dGiven = c.dGiven * kMetresPerFoot;
        editors.Install(CInputEditor::FoundationSimple, {},
                        [dGiven] { theApp.m_dFoundElevCL[1] = dGiven; });
        if (c.bWarned)
            ExpectMessageBoxes();
        Run([](QDialog& dialog) {
            Click(dialog, 1041);
            Press(dialog, Qt::Key_Escape);
        });
        if (c.bWarned) {
            EXPECT_THAT(Messages(),
                        ElementsAre(NumberAndText(NumberedMessage(
                            CAppMessage::FoundationLayerBelow, {1, 2, 100.0 / kMetresPerFoot}))));
        } else {
            EXPECT_THAT(Messages(), IsEmpty());
        }
    }
}

// The simple editors themselves, in English units, on the default section: soil 1 at 100 m =
// 328.08 ft under the centre line X = 100 m, crests 101 and 102 m, a footprint of 10 m and side
// slopes of 30 degrees. Each editor types the tops given (ft), is painted, which is where it finds
// slopes meeting below a crest, and closes with OK.
constexpr double kFeetPerMetre = 3.28084;

CModalScript SimpleEditorOk(std::vector<std::pair<int, QString>> tops = {}) {
    return [tops](QDialog& editor) {
        for (const auto& [nRow, sTop] : tops)
            TypeIntoCell(*GetDlgItem<CDatatbl5>(editor, 1016), nRow, 0, sTop);
        Picture(editor);
        Click(editor, IDOK);
    };
}

// After a simple editor the menu checks the complex section rebuilt from what the editor stored,
// or, when it cannot be rebuilt, says so and nothing else: the section left is the one before.
TEST_F(ModifyInputDlg, ASectionThatCannotBeRebuiltIsReportedAloneAfterASimpleEditor) {
    theApp.m_nUnits = 1;
    theApp.m_bComplexGeometry = 0;
    // 1. Soil 2 raised above soil 1: rebuilt, and warned of at the centre line.
    CModalRunner::Expect("IDD_MODIFY_GEOMETRY_FOUND_SIMPLE", SimpleEditorOk({{1, "329"}}));
    // 2. Soils in order, but on ground at 324 ft = 98.76 m crest 2 needs a run of
    //    3.24 / tan 30 = 5.62 m, beyond half the footprint: the editor warns, no rebuild.
    CModalRunner::Expect("IDD_MODIFY_GEOMETRY_FOUND_SIMPLE",
                         SimpleEditorOk({{0, "324"}, {1, "323"}}));
    // 3. The embankment kept as it is, on that ground: the same.
    CModalRunner::Expect("IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE", SimpleEditorOk());
    ExpectMessageBoxes(5);
    Run([](QDialog& dialog) {
        Click(dialog, 1041);
        Click(dialog, 1041);
        Click(dialog, 1042);
        Press(dialog, Qt::Key_Escape);
    });
    const Message kNoRebuild = NumberAndText(NumberedMessage(CAppMessage::EmbankmentIllogical));
    EXPECT_THAT(
        Messages(),
        ElementsAre(
            NumberAndText(
                NumberedMessage(CAppMessage::FoundationLayerBelow, {1, 2, 100.0 * kFeetPerMetre})),
            NumberAndText(NumberedMessage(CEditorMessage::FoundationTopUnreachable)), kNoRebuild,
            NumberAndText(NumberedMessage(CEditorMessage::EmbankmentTopUnreachable)), kNoRebuild));
}

// Cancel in a simple editor stored nothing, so the menu neither rebuilds nor checks the section.
// Soil 2 is raised in the simple input behind the section's back, so that a rebuild would show in
// the section and be warned of. Each editor has a value typed into its table before Escape.
TEST_F(ModifyInputDlg, CancelInASimpleEditorLeavesTheSectionAlone) {
    const struct {
        const char* pszEditor;
        int nButton;
        const char* pszTyped; // into row 2 of the editor's table, ft
    } editors[] = {
        {"IDD_MODIFY_GEOMETRY_FOUND_SIMPLE", 1041, "330"},
        {"IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE", 1042, "340"},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.pszEditor);
        NewSimpleProject();
        ASSERT_FALSE(GenerateComplexGeometry(theApp));
        const double dSectionSoil2 = theApp.m_dFoundZAtMergedX[1][1];
        const double dCrest2 = theApp.m_dEmbankCrest[1];
        theApp.m_dFoundElevCL[1] = 329.0 / kFeetPerMetre;
        CModalRunner::Expect(e.pszEditor, [&e](QDialog& editor) {
            TypeIntoCell(*GetDlgItem<CDatatbl5>(editor, 1016), 1, 0, e.pszTyped);
            Press(editor, Qt::Key_Escape);
        });
        Run([&e](QDialog& dialog) {
            Click(dialog, e.nButton);
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(theApp.m_dFoundZAtMergedX[1][1], dSectionSoil2);
        EXPECT_EQ(theApp.m_dEmbankCrest[1], dCrest2);
    }
}

TEST_F(ModifyInputDlg, EachButtonOpensItsDialogAndMarksTheInputTouched) {
    struct Case {
        int nButton;
        const char* sModal;
    };
    const Case cases[] = {{1017, "IDD_MODIFY_UNITS"},
                          {1020, "IDD_MODIFY_GENERAL_INFO"},
                          {1202, "IDD_MODIFY_FOUND_SOILS"},
                          {1268, "IDD_HELP_SIMPLE_COMPLEX"}};
    for (const Case& c : cases) {
        theApp.m_bInputTouched = 0;
        CModalRunner::Expect(c.sModal, KeyScript(Qt::Key_Escape));
        const int nButton = c.nButton;
        Run([nButton](QDialog& dialog) {
            Click(dialog, nButton);
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(theApp.m_bInputTouched, 1) << c.sModal;
    }
}

TEST_F(ModifyInputDlg, GeometryAndWaterButtonsOpenTheirEditors) {
    using enum CInputEditor;
    struct Case {
        int nType;
        int bComplex;
        int nButton;
        CInputEditor eEditor;
        int nArgument;
    };
    const Case cases[] = {
        {0, 1, 1041, Soils01To20, 0},      {0, 1, 1042, MultiFooting, 0},
        {1, 0, 1041, FoundationSimple, 0}, {1, 0, 1042, EmbankmentSimple, 2},
        {1, 1, 1042, Embanks01To20, 0},    {2, 1, 1041, Soils01To20, 0},
        {1, 1, 1419, WaterTable, 0},       {2, 1, 1420, WaterPressure, 0},
    };
    for (const Case& c : cases) {
        theApp.ResetProjectData();
        theApp.m_nGeometryType = c.nType;
        theApp.m_bComplexGeometry = c.bComplex;
        theApp.m_nGeomFootings = 0;
        CInputEditorDoubles editors;
        editors.Install(c.eEditor);
        const int nButton = c.nButton;
        Run([nButton](QDialog& dialog) {
            Click(dialog, nButton);
            // The water radios set the project's mode at once (Cancel puts it back).
            EXPECT_EQ(theApp.m_nWaterMode, nButton == 1420 ? 1 : 0);
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_THAT(editors.m_opened, ElementsAre(Pair(c.eEditor, c.nArgument))) << c.nButton;
        EXPECT_EQ(theApp.m_bInputTouched, 1);
        EXPECT_EQ(theApp.m_nGeomFoundationLayers, 2);
        EXPECT_EQ(theApp.m_nGeomEmbankLayers, 2);
    }
}

TEST_F(ModifyInputDlg, FootingsEditorSeesTheFootingCountOnlyFromTheFoundationButton) {
    theApp.m_nGeometryType = 0;
    theApp.m_nGeomFootings = 0;
    m_editors.Install(CInputEditor::Soils01To20);
    Run([](QDialog& dialog) {
        Click(dialog, 1041);
        EXPECT_EQ(theApp.m_nGeomFootings, 1);
        Press(dialog, Qt::Key_Escape);
    });
}

// The merge takes as many soils as the geometry counts say: after Cancel they are again the
// counts the project's soils were merged with, not those of an editor opened and thrown away.
TEST_F(ModifyInputDlg, CancelRestoresTheCountsAnEditorWasOpenedWith) {
    theApp.m_nGeometryType = 1;
    theApp.m_bComplexGeometry = 1;
    theApp.m_nFoundLayers = 3;
    theApp.m_nGeomFoundationLayers = 3;
    m_editors.Install(CInputEditor::Soils01To20);
    Run([](QDialog& dialog) {
        TypeCount(dialog, 1012, "2");
        Press(dialog, Qt::Key_Tab);
        Click(dialog, 1041);
        EXPECT_EQ(theApp.m_nGeomFoundationLayers, 2);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(theApp.m_nFoundLayers, 3);
    EXPECT_EQ(theApp.m_nGeomFoundationLayers, 3);
    EXPECT_EQ(theApp.m_nGeomEmbankLayers, 2);
}

TEST_F(ModifyInputDlg, TheFoundationSheetOpensAndASoilWithoutPointsIsReported) {
    theApp.m_nGeometryType = 1;
    theApp.m_bComplexGeometry = 1;
    theApp.m_nFoundLayers = 5;
    theApp.m_nGeomFoundationLayers = 5;
    theApp.m_nFoundPtsSaved[4] = 0;
    CModalRunner::Expect("PropertySheet", ClickScript(IDOK));
    ExpectMessageBoxes();
    Run([](QDialog& dialog) {
        Click(dialog, 1041);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(Messages(), ElementsAre(NumberAndText(
                                NumberedMessage(CAppMessage::FoundationSoilUndefined, {5}))));
}

TEST_F(ModifyInputDlg, SimpleAndComplexChoicesAskFirst) {
    // Simple confirmed regenerates the complex section; each declined choice keeps the one
    // before; Cancel keeps the choice shown.
    CModalRunner::Expect("IDD_HELP_SIMPLE_COMPLEX", ClickScript(1000));
    CModalRunner::Expect("IDD_HELP_SIMPLE_COMPLEX", ClickScript(IDOK));
    CModalRunner::Expect("IDD_HELP_SIMPLE_COMPLEX", ClickScript(1000));
    Run([](QDialog& dialog) {
        Click(dialog, 1269);
        EXPECT_TRUE(Checked(dialog, 1268));
        EXPECT_EQ(theApp.m_nEmbMergedX, 2);
        Click(dialog, 1269);
        EXPECT_TRUE(Checked(dialog, 1269));
        EXPECT_EQ(theApp.m_nEmbMergedX, 4) << "two layers, four crest corners";
        Click(dialog, 1268);
        EXPECT_TRUE(Checked(dialog, 1269));
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(theApp.m_bComplexGeometry, 0);
}

TEST_F(ModifyInputDlg, EnterChecksAndMovesBetweenTheCountsAndOnlyOkCloses) {
    for (int nType : {0, 1}) {
        CModalRunner::Reset();
        OpenProject(nType);
        NarrowUpperLayer();
        const int nNext = nType == 0 ? 1014 : 1013;
        ExpectMessageBoxes(3);
        const int nResult = Run([this, nNext](QDialog& dialog) {
            GetDlgItem(dialog, 1012)->setFocus();
            Press(dialog, Qt::Key_Return);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, nNext));
            EXPECT_TRUE(m_pDoc->IsModified());
            m_pDoc->SetModifiedFlag(false);
            Press(dialog, Qt::Key_Return);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1012));
            EXPECT_TRUE(m_pDoc->IsModified());
            GetDlgItem(dialog, 1420)->setFocus();
            Press(dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            theApp.m_dEmbX1[1] = theApp.m_dEmbX1[0];
            Click(dialog, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << nType;
        EXPECT_THAT(MessageNumbers(),
                    ElementsAre("Error No.1014", "Error No.1014", "Error No.1014"));
        m_pDoc->OnCloseDocument();
        m_pDoc.reset();
    }
}

TEST_F(ModifyInputDlg, CancelRestoresTheCountsUnlessA2DSimpleGeometryIsSunken) {
    struct Case {
        int nType;
        int bComplex;
        bool bRefused;
    };
    const Case cases[] = {{0, 1, false}, {2, 1, false}, {1, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        CModalRunner::Reset();
        theApp.ResetProjectData();
        theApp.m_nGeometryType = c.nType;
        theApp.m_bComplexGeometry = c.bComplex;
        theApp.m_dFoundElevCL[0] = theApp.m_dEmbankCrest[0]; // sunken
        if (c.bRefused)
            ExpectMessageBoxes(2);
        const bool bRefused = c.bRefused;
        const int nResult = Run([bRefused](QDialog& dialog) {
            TypeCount(dialog, 1012, "4");
            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(theApp.m_nFoundLayers, 4);
            if (bRefused) {
                Click(dialog, IDOK);
                Press(dialog, Qt::Key_Escape);
                EXPECT_TRUE(dialog.isVisible());
                theApp.m_dFoundElevCL[0] = 100.0;
            }
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(theApp.m_nFoundLayers, 2) << c.nType;
        if (c.bRefused) {
            EXPECT_THAT(Messages(),
                        ElementsAre(NumberAndText(NumberedMessage(CAppMessage::SunkenOnOk)),
                                    NumberAndText(NumberedMessage(CAppMessage::SunkenOnCancel))));
        } else {
            EXPECT_THAT(Messages(), IsEmpty());
        }
    }
}

TEST_F(ModifyInputDlg, OkOrdersTheFootingsAndFindsTheLargestLoad) {
    theApp.m_nGeometryType = 0;
    // B = 2 and L = 4: lower edges Y - 1 of 2, 5, 5 and right edges X + 2 of 7, 3, 3.
    const double y[] = {3, 6, 6};
    const double x[] = {5, 1, 1};
    for (int i = 0; i < 3; ++i) {
        theApp.m_dFootingB[i] = 2.0;
        theApp.m_dFootingL[i] = 4.0;
        theApp.m_dFootingY[i] = y[i];
        theApp.m_dFootingX[i] = x[i];
        theApp.m_dFootingQ[i] = -5.0 - i;
    }
    const int nResult = Run([](QDialog& dialog) {
        TypeCount(dialog, 1014, "3");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(theApp.m_nFootings, 3);
    EXPECT_EQ(theApp.m_dMaxFootingLoad, 0.0);
    const int order[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(theApp.m_nFootingOrderY[i], order[i]) << i;
        EXPECT_EQ(theApp.m_nFootingOrderX[i], order[i]) << i;
    }
}

} // namespace
