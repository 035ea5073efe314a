// The numbered message box and the warning box as callers use them: caption by code, the
// texts shown, the resource label, the colours, and what the warning box tells its caller; and
// the focus every message box, the plain one too, opens with.
#include "app/core/AppMessages.h"
#include "app/core/InputChecks.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CWarningDlg.h"
#include "platform/MessageBox.h"
#include "platform/MessageLabel.h"
#include "support/ProjectDialogTest.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using NumberedMessage = CProjectDialogTest;

TEST_F(NumberedMessage, TheCaptionFollowsTheCaptionCode) {
    const struct {
        int nCode;
        const char* caption;
    } cases[] = {{0, "Conflict . . . . "},
                 {1000, "Conflict with Veldo capacity . . ."},
                 {1201, "Restriction . . ."},
                 {7, "Conflict . . . . "},
                 {1203, "Conflict . . . . "}};
    for (const auto& c : cases) {
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        ShowPolicingMessage("The number of layers exceeds 50.", "Error No.1003", c.nCode);
        ASSERT_EQ(CModalRunner::Shown().size(), 1u);
        EXPECT_EQ(CModalRunner::Shown()[0].sCaption, c.caption) << c.nCode;
    }
}

TEST_F(NumberedMessage, ACheckMessageShowsWithTheCaptionOfItsCode) {
    const std::optional<CCheckMessage> message = CheckCount(CInputCount::FoundLayers, 51);
    ASSERT_TRUE(message);
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    ShowPolicingMessage(*message);
    ASSERT_EQ(CModalRunner::Shown().size(), 1u);
    EXPECT_EQ(CModalRunner::Shown()[0].sCaption, "Conflict with Veldo capacity . . .");
    EXPECT_THAT(CModalRunner::Shown()[0].texts,
                ::testing::ElementsAre(message->m_sWhatIsWrong, "Error No.1007"));
}

TEST_F(NumberedMessage, TheMessageAndItsNumberLineAreShownAsText) {
    const std::string message = "Layer 3: z < 2.50 m.\nCorrect the <b>input</b>.";
    CModalRunner::Expect("IDD_POLICING", [&message](QDialog& dialog) {
        auto* pMessage = GetDlgItem<QLabel>(dialog, 1025);
        EXPECT_EQ(pMessage->text().toStdString(), message);
        EXPECT_EQ(pMessage->textFormat(), Qt::PlainText) << "never read as markup";
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1026)), "Warning No.1109");
        Press(dialog, Qt::Key_Escape); // the same as "&RETURN"
    });
    ShowPolicingMessage(message, "Warning No.1109");
    EXPECT_THAT(CModalRunner::Shown()[0].texts, ::testing::ElementsAre(message, "Warning No.1109"))
        << "the resource label is hidden by default";
}

// "... at X = 250.00." never wraps between "X =" and its value; the text read back is the
// message as written.
TEST_F(NumberedMessage, AValueStaysOnTheLineOfItsLabel) {
    const CCheckMessage message =
        ::NumberedMessage(CAppMessage::FoundationLayerBelow, {3, 7, 250.0});
    CModalRunner::Expect("IDD_POLICING", [&message](QDialog& dialog) {
        auto* pMessage = qobject_cast<CMessageLabel*>(GetDlgItem(dialog, 1025));
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->text().toStdString(), message.m_sWhatIsWrong);
        EXPECT_TRUE(pMessage->ShownText().contains(QString::fromUtf8("X\u00A0=\u00A0250.00")));
        Press(dialog, Qt::Key_Escape);
    });
    ShowPolicingMessage(message);
}

TEST_F(NumberedMessage, TheResourceLabelFollowsTheHideLabelsFlag) {
    const struct {
        int bHideDialogIds;
        bool bShown;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        theApp.m_bHideDialogIds = c.bHideDialogIds;
        for (const char* name : {"IDD_POLICING", "IDD_WARNING"}) {
            bool bShown = !c.bShown;
            CModalRunner::Expect(name, [&bShown](QDialog& dialog) {
                bShown = GetDlgItem(dialog, kDialogIdLabel)->isVisible();
                Press(dialog, Qt::Key_Escape);
            });
            if (std::string(name) == "IDD_POLICING") {
                ShowPolicingMessage("text", "Error No.101");
            } else {
                CWarningDlg().DoModal();
            }
            EXPECT_EQ(bShown, c.bShown) << name << " flag " << c.bHideDialogIds;
        }
    }
}

TEST_F(NumberedMessage, BothBoxesAreYellowOnDarkBlue) {
    for (int nBox = 0; nBox < 2; ++nBox) {
        CModalRunner::Expect(nBox ? "IDD_WARNING" : "IDD_POLICING", [](QDialog& dialog) {
            const QImage image = dialog.grab().toImage();
            EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 153));
            auto* pMessage = GetDlgItem<QLabel>(dialog, 1025);
            EXPECT_EQ(pMessage->palette().color(pMessage->foregroundRole()), QColor(255, 255, 0));
            Press(dialog, Qt::Key_Escape);
        });
        if (nBox) {
            CWarningDlg().DoModal();
        } else {
            ShowPolicingMessage("text", "Error No.1001");
        }
    }
}

TEST_F(NumberedMessage, TheWarningBoxTellsWhetherToReturnToChange) {
    const struct {
        const char* how;
        CModalScript script;
        int nResult;
        int bReturnToChange;
    } cases[] = {
        {"&OK, Continue", ClickScript(IDOK), IDOK, 0},
        {"&Return to Change", ClickScript(1139), IDOK, 1},
        {"Escape", KeyScript(Qt::Key_Escape), IDCANCEL, 1},
        {"close box", [](QDialog& dialog) { dialog.close(); }, IDCANCEL, 1},
        {"Enter", KeyScript(Qt::Key_Return), IDOK, 0},
    };
    for (const auto& c : cases) {
        CModalRunner::Expect("IDD_WARNING", c.script);
        CWarningDlg dlg;
        dlg.m_sWhatIsWrong = "The embankment is higher than 30 m.";
        dlg.m_sErrorNo = "Warning No.1302";
        EXPECT_EQ(dlg.DoModal(), c.nResult) << c.how;
        EXPECT_EQ(dlg.m_bReturnToChange, c.bReturnToChange) << c.how;
    }
    EXPECT_EQ(CModalRunner::Shown()[0].sCaption, "Warning . . .");
}

// The contrast of two colours as accessibility guides measure it, from 1 (the same) to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far the frame of a button stands out from the ground of its window: the largest contrast
// with the window's colour of a pixel of the button's outer edge.
double FrameContrast(QWidget& window, const QWidget& button) {
    const QImage image = window.grab().toImage();
    const QColor ground = window.palette().color(QPalette::Window);
    const QRect frame(button.mapTo(&window, QPoint(0, 0)), button.size());
    double dContrast = 1.0;
    for (int x = frame.left() + 3; x < frame.right() - 2; ++x) {
        for (const int y : {frame.top(), frame.bottom()})
            dContrast = std::max(dContrast, Contrast(image.pixelColor(x, y), ground));
    }
    for (int y = frame.top() + 3; y < frame.bottom() - 2; ++y) {
        for (const int x : {frame.left(), frame.right()})
            dContrast = std::max(dContrast, Contrast(image.pixelColor(x, y), ground));
    }
    return dContrast;
}

// Every message box opens with the focus on its default button, its frame drawn so that it stands
// out from the box by 3 to 1 at least, the least a focus mark needs to be seen: the numbered
// message's RETURN and the warning's "OK, Continue" on their dark blue, the plain box's OK or Yes.
TEST_F(NumberedMessage, EveryMessageBoxOpensWithTheFocusDrawnOnItsDefaultButton) {
    const struct {
        const char* pszBox;
        const char* pszName; // the modal's name
        std::function<void()> show;
        QString sDefault; // the default button's caption
    } cases[] = {
        {"numbered message", "IDD_POLICING", [] { ShowPolicingMessage("text", "Error No.1305"); },
         "&RETURN"},
        {"warning", "IDD_WARNING",
         [] {
             CWarningDlg dlg;
             dlg.m_sErrorNo = "Warning No.2001";
             dlg.DoModal();
         },
         "&OK, Continue"},
        {"message box", "MessageBox", [] { AfxMessageBox("Cannot open the file."); }, "OK"},
        {"question", "MessageBox", [] { AfxMessageBox("Save changes?", MB_YESNOCANCEL); }, "&Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszBox);
        QString sFocus;
        bool bDrawn = false;
        double dContrast = 0.0;
        CModalRunner::Expect(c.pszName, [&sFocus, &bDrawn, &dContrast](QDialog& box) {
            bDrawn = box.testAttribute(Qt::WA_KeyboardFocusChange);
            if (auto* pButton = qobject_cast<QAbstractButton*>(box.focusWidget())) {
                sFocus = pButton->text();
                dContrast = FrameContrast(box, *pButton);
            }
            Press(box, Qt::Key_Escape);
        });
        c.show();
        EXPECT_EQ(sFocus, c.sDefault);
        EXPECT_TRUE(bDrawn);
        EXPECT_GE(dContrast, 3.0);
    }
}

} // namespace
