/*
 * Copies the project's identification texts from theApp into m_sTexts, fills what the project
 * lacks from the INF files kept in the data folder, and lets the user edit them. kFields drives
 * the work by index: the constructor builds one edit per entry, DoDataExchange moves each text
 * between its edit and m_sTexts, and OnOK writes each back through its member pointer. The save
 * buttons write their INF file at once, whatever the dialog later ends with. A chosen logo goes
 * straight to theApp, while the texts reach theApp only through OK.
 */
#include "app/gui/CModifyGeneralInfoDlg.h"

#include "app/core/AppMessages.h"
#include "app/core/AscTime.h"
#include "app/core/InfoFlags.h"
#include "app/core/VeldoApp.h"
#include "app/core/file/InfFiles.h"
#include "app/gui/CShowNoShowLogoDlg.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CommonDialogs.h"
#include "platform/MultiLineEdit.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <span>

namespace {

// Control ids of the edits and buttons, used by AddControl, DDX_Text, GotoDlgCtrl and kEnterChain.
constexpr int kTitle = 1021;
constexpr int kNumber = 1022;
constexpr int kNumber2 = 1023;
constexpr int kClient = 1024;
constexpr int kDateTime = 1025;
constexpr int kDesignerName = 1026;
constexpr int kStationNumber = 1027;
constexpr int kDescriptionId = 1028;
constexpr int kCompanyName = 1029;
constexpr int kStreet = 1030;
constexpr int kAddress3 = 1031;
constexpr int kCity = 1032;
constexpr int kState = 1033;
constexpr int kZip = 1034;
constexpr int kPhone = 1035;
constexpr int kFax = 1036;
constexpr int kEmail = 1037;
constexpr int kSaveCompanyData = 1038;
constexpr int kSaveDesignerName = 1123;
constexpr int kCountry = 1124;
constexpr int kSaveLogo = 1335;
constexpr int kRetrieveLogo = 1336;

// One row of kFields: the edit's id, its label, the theApp member that holds its text, and the
// most characters the edit takes.
struct CIdentificationField {
    int nId;
    const char* sLabel; // nullptr: no label
    std::string CVeldoApp::*pMember;
    int nMaxChars;
};

// The eighteen texts; the ten company fields are consecutive in COMPANY.INF's order.
constexpr std::array<CIdentificationField, CModifyGeneralInfoDlg::kTextCount> kFields{{
    {kTitle, "Title", &CVeldoApp::m_sProjectTitle, 40},
    {kNumber, "Number", &CVeldoApp::m_sProjectNumber, 30},
    {kNumber2, "-", &CVeldoApp::m_sProjectNumber2, 30},
    {kClient, "Client", &CVeldoApp::m_sClient, 30},
    {kDateTime, "Date/Time", &CVeldoApp::m_sProjectDate, 30},
    {kDesignerName, "Designer's\nName", &CVeldoApp::m_sDesignerName, kDesignerNameChars},
    {kStationNumber, "Station Number", &CVeldoApp::m_sStationNumber, 30},
    {kDescriptionId, "Description :", &CVeldoApp::m_sProjectDescription, 400},
    {kCompanyName, "Name", &CVeldoApp::m_sCompanyName, kCompanyFieldChars[0]},
    {kStreet, "Street", &CVeldoApp::m_sCompanyStreet, kCompanyFieldChars[1]},
    {kAddress3, nullptr, &CVeldoApp::m_sCompanyAddress3, kCompanyFieldChars[2]},
    {kCity, "City", &CVeldoApp::m_sCompanyCity, kCompanyFieldChars[3]},
    {kState, "State", &CVeldoApp::m_sCompanyState, kCompanyFieldChars[4]},
    {kZip, "Zip", &CVeldoApp::m_sCompanyZip, kCompanyFieldChars[5]},
    {kCountry, "Country", &CVeldoApp::m_sCompanyCountry, kCompanyFieldChars[6]},
    {kPhone, "Phone", &CVeldoApp::m_sCompanyPhone, kCompanyFieldChars[7]},
    {kFax, "Fax", &CVeldoApp::m_sCompanyFax, kCompanyFieldChars[8]},
    {kEmail, "email", &CVeldoApp::m_sCompanyEmail, kCompanyFieldChars[9]},
}};
// Indexes into kFields: company fields run from index 8 (Name) to 17 (email), Date/Time is index
// 4, and Designer's Name is index 5.
constexpr std::size_t kFirstCompanyField = 8;
constexpr std::size_t kDateField = 4;
constexpr std::size_t kDesignerField = 5;
// Width limit passed to ReadInfLines for the one line of the logo file, which holds a path.
constexpr int kMaxPathChars = 4096;

// Enter in one of these edits moves the focus to the next; Date/Time and Country keep it.
constexpr std::array<int, 16> kEnterChain{
    kTitle,       kNumber, kNumber2,  kClient,       kDesignerName, kStationNumber,
    kCompanyName, kStreet, kAddress3, kCity,         kState,        kZip,
    kPhone,       kFax,    kEmail,    kDescriptionId};

// Joins the file name onto the application's data folder.
std::filesystem::path DataFile(const char* sName) {
    return std::filesystem::path(theApp.m_sAppDataDir) / sName;
}

// Enter in the multi-line description goes to the dialog like in every other edit.
class CEnterToDialog : public QObject {
public:
    using QObject::QObject;

protected:
    // Swallows Return and Enter (returning true, so the edit never inserts a line break) and sends
    // a new key press with the same key but no modifiers to the top-level window; Shift+Enter is
    // therefore passed on as plain Enter.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::KeyPress) {
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
                QKeyEvent copy(QEvent::KeyPress, nKey, Qt::NoModifier);
                QCoreApplication::sendEvent(static_cast<QWidget*>(pWatched)->window(), &copy);
                return true;
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

// The order matters: texts are copied from theApp first, so that PrefillFromKeptData can overwrite
// only the slots the project leaves empty.
CModifyGeneralInfoDlg::CModifyGeneralInfoDlg(QWidget* pParent)
    : CDialog("IDD_MODIFY_GENERAL_INFO", "::/General_Information.htm", pParent) {
    setWindowTitle("Genral Information");
    SetDialogColors(kDialogGrey);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // The date is skipped here because PrefillFromKeptData sets it from the project or from
        // the clock.
        if (i != kDateField) {
            m_sTexts[i] = theApp.*kFields[i].pMember;
        }
    }
    PrefillFromKeptData();
    EnableContextHelp();

    auto* pProject = new QGridLayout;
    auto* pCompanyBox = new QGroupBox("  COMPANY :  ", this);
    auto* pCompany = new QGridLayout(pCompanyBox);
    // Fields 0 to 7 go in the project grid and 8 to 17 in the company box. Each field starts a new
    // row at rowCount(), so the unlabelled third address line still gets its own row, with its
    // edit in column 1.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const CIdentificationField& field = kFields[i];
        QWidget* pEdit = nullptr;
        if (field.nId == kDescriptionId) {
            auto* pText = AddControl<CMultiLineEdit>(field.nId);
            pText->setTabChangesFocus(true);
            pText->setMaximumHeight(70);
            pText->installEventFilter(new CEnterToDialog(pText));
            // Example: pasting 450 characters leaves the first 400. The setPlainText call raises
            // textChanged again, but the size is then 400, so it does not repeat.
            connect(pText, &QPlainTextEdit::textChanged, pText, [pText, nMax = field.nMaxChars] {
                // The edit refuses text beyond its length, as a single-line edit does.
                if (pText->toPlainText().size() > nMax) {
                    pText->setPlainText(pText->toPlainText().left(nMax));
                    pText->moveCursor(QTextCursor::End);
                }
            });
            pEdit = pText;
        } else {
            auto* pLine = AddControl<QLineEdit>(field.nId);
            pLine->setMaxLength(field.nMaxChars);
            pEdit = pLine;
        }
        // The grid is chosen by index, so the company fields must stay together from
        // kFirstCompanyField onward.
        QGridLayout* pGrid = i >= kFirstCompanyField ? pCompany : pProject;
        const int nRow = pGrid->rowCount();
        if (field.sLabel) {
            pGrid->addWidget(new QLabel(field.sLabel, this), nRow, 0);
        }
        pGrid->addWidget(pEdit, nRow, 1);
    }

    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(
        AddControl<QPushButton>(kSaveDesignerName, "Save designer's name for future use"));
    pButtons->addWidget(AddControl<QPushButton>(kSaveCompanyData, "Save data for\nfuture runs"));
    pButtons->addWidget(AddControl<QPushButton>(
        kRetrieveLogo, "Retrieve Bitmap File (Logo) \nfor Printout in Current Run"));
    pButtons->addWidget(AddControl<QPushButton>(kSaveLogo, "Save Logo for\nFuture  Runs"));
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));

    auto* pColumns = new QHBoxLayout;
    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pProject);
    pLeft->addWidget(pCompanyBox);
    pColumns->addLayout(pLeft, 1);
    pColumns->addLayout(pButtons);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pColumns);
    pLayout->addWidget(AddDialogIdLabel(CIdLabel::Hidden));

    OnClicked(kSaveDesignerName, &CModifyGeneralInfoDlg::OnSaveDesignerName);
    OnClicked(kSaveCompanyData, &CModifyGeneralInfoDlg::OnSaveCompanyData);
    OnClicked(kRetrieveLogo, &CModifyGeneralInfoDlg::OnRetrieveLogo);
    OnClicked(kSaveLogo, &CModifyGeneralInfoDlg::OnSaveLogo);
}

// Pairs each edit with the m_sTexts slot of the same index in kFields.
void CModifyGeneralInfoDlg::DoDataExchange(CDataExchange& dx) {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        DDX_Text(dx, kFields[i].nId, m_sTexts[i]);
    }
}

// The kept company block is used only when both the company name and street are empty; if either
// holds text, the project's own company texts stay. A failed read writes a line to stderr and
// keeps the project's texts, while a missing logo file is passed over silently.
void CModifyGeneralInfoDlg::PrefillFromKeptData() {
    // The kept company block and designer fill only a project that has none.
    if (theApp.m_sCompanyName.empty() && theApp.m_sCompanyStreet.empty()) {
        // The lines read land in m_sTexts starting at index 8, in the file's order.
        if (const auto lines = ReadInfLines(DataFile(kCompanyInfFile), kCompanyFieldChars)) {
            std::copy(lines->begin(), lines->end(), m_sTexts.begin() + kFirstCompanyField);
        } else {
            std::cerr << "open failed on input file\n";
        }
    }
    if (theApp.m_sDesignerName.empty()) {
        if (const auto lines =
                ReadInfLines(DataFile(kDesignerInfFile), std::array{kDesignerNameChars})) {
            m_sTexts[kDesignerField] = lines->front();
        } else {
            std::cerr << "open failed on input file\n";
        }
    }
    if (theApp.m_sLogoPath.empty()) {
        if (const auto lines = ReadInfLines(DataFile(kLogoInfFile), std::array{kMaxPathChars})) {
            m_sSavedLogoPath = lines->front();
        }
    }
    if (!theApp.m_sProjectDate.empty()) {
        m_sTexts[kDateField] = theApp.m_sProjectDate;
    } else {
        // The current time comes from the Services clock, converted to local time and formatted by
        // AscTimeText.
        const std::time_t now = std::chrono::system_clock::to_time_t(Services().m_pClock->Now());
        std::tm local{};
        localtime_r(&now, &local);
        m_sTexts[kDateField] = AscTimeText(local);
    }
}

// UpdateData runs first so m_sTexts holds what was typed. The focused control decides the outcome:
// only with the focus on OK does the dialog commit and close; any other focus means Enter was
// pressed in a field.
void CModifyGeneralInfoDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    const int nFocus = GetDlgCtrlID(GetFocus());
    if (nFocus == IDOK) {
        if (m_sTexts[kDesignerField].empty()) {
            ShowPolicingMessage(NumberedMessage(CAppMessage::DesignerNameMissing), this);
            GotoDlgCtrl(kDesignerName); // where the missing name is typed
            return;
        }
        // All eighteen texts are written back through their member pointers, the date included.
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            theApp.*kFields[i].pMember = m_sTexts[i];
        }
        // The kept logo path is used only if the project still has no logo; a logo chosen with
        // Retrieve during this dialog already set theApp's path and is kept.
        if (theApp.m_sLogoPath.empty()) {
            theApp.m_sLogoPath = m_sSavedLogoPath;
        }
        EndDialog(IDOK);
        return;
    }
    // Example: Enter in email moves to the description, and Enter in the description, the last
    // entry, wraps to Title. Date/Time, Country and buttons other than OK are not in the chain, so
    // Enter there does nothing.
    const auto* pAt = std::find(kEnterChain.begin(), kEnterChain.end(), nFocus);
    if (pAt != kEnterChain.end()) {
        const auto* pNext = std::next(pAt) == kEnterChain.end() ? kEnterChain.begin() : pAt + 1;
        GotoDlgCtrl(*pNext);
        // Enter in the multi-line description is as often the end of a line as a move on: the
        // title it leads to keeps its text, the caret at its end, so that what the user goes on
        // typing cannot replace the title.
        if (nFocus == kDescriptionId) {
            // end(false) places the caret at the end of the text without selecting anything.
            GetDlgItem<QLineEdit>(*pNext)->end(false);
        }
    }
}

// Writes whatever the designer field holds to the designer file at once; no check is made on this
// path.
void CModifyGeneralInfoDlg::OnSaveDesignerName() {
    if (!UpdateData(true)) {
        return;
    }
    const std::array lines{m_sTexts[kDesignerField]};
    WriteInfLines(DataFile(kDesignerInfFile), lines);
}

// Writes the ten company texts, indexes 8 to 17, as lines of the company file.
void CModifyGeneralInfoDlg::OnSaveCompanyData() {
    if (!UpdateData(true)) {
        return;
    }
    WriteInfLines(DataFile(kCompanyInfFile),
                  std::span(m_sTexts).subspan(kFirstCompanyField, kCompanyFieldChars.size()));
}

// The logo notice is shown only when ShouldShowNotice allows it for the stored setting. A
// cancelled file choice returns no path and leaves theApp's path as it was.
void CModifyGeneralInfoDlg::OnRetrieveLogo() {
    if (ShouldShowNotice(theApp.m_sShowLogoNote)) {
        CShowNoShowLogoDlg notice;
        notice.DoModal();
    }
    // Taken at once: the logo stays chosen even when this dialog is cancelled.
    if (const auto path = AskOpenFileName(this, {}, "*.bmp")) {
        theApp.m_sLogoPath = *path;
    }
}

// Saves theApp's current logo path, not the one read from the file; no UpdateData is needed
// because no edit holds the path.
void CModifyGeneralInfoDlg::OnSaveLogo() {
    const std::array lines{theApp.m_sLogoPath};
    WriteInfLines(DataFile(kLogoInfFile), lines);
}
