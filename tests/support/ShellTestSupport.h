#pragma once
// Shared by the tests of the program's shell: answers to the message boxes and file dialogs,
// and a project file on disk to open.

#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectFile.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "platform/ModalRunner.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The main menu of the open project, or nullptr.
inline CStartDlg* MainMenu() {
    const CVeldoDoc* pDoc = CVeldoDoc::GetActive();
    return pDoc ? pDoc->GetMainMenu() : nullptr;
}

// Presses one button of a message box.
inline CModalScript AnswerBox(QMessageBox::StandardButton button) {
    return [button](QDialog& dialog) { static_cast<QMessageBox&>(dialog).button(button)->click(); };
}

// Chooses a file in a file dialog.
inline CModalScript ChooseFile(const std::string& sPath) {
    return [sPath](QDialog& dialog) {
        // Typed into the name field, as a user would; QFileDialog's own accept checks it.
        auto* pName = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(pName, nullptr);
        pName->setText(QString::fromStdString(sPath));
        dialog.accept();
    };
}

// A folder of its own for each test, removed afterwards.
class CTestFolder {
public:
    CTestFolder() {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::temp_directory_path() /
                 (std::string("veldo-shell-") + pInfo->test_suite_name() + "-" + pInfo->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~CTestFolder() { std::filesystem::remove_all(m_path); }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    std::string File(const std::string& sName) const { return (m_path / sName).string(); }

private:
    std::filesystem::path m_path;
};

// Writes the project of a fresh object, after set() changed it, to sPath.
template <class F> void WriteTestProject(const std::string& sPath, F set) {
    auto app = std::make_unique<CVeldoApp>();
    set(*app);
    std::string sError;
    ASSERT_TRUE(WriteProjectFile(*app, sPath, sError)) << sError;
}
