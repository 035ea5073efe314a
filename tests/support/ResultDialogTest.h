#pragma once
// The fixture of the tests of result dialogs: a fresh project in SI units whose per-user data
// folder is a fresh test folder, and readers of what the dialogs show and export.

#include "platform/Datatbl5.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QTableWidget>

#include <fstream>
#include <iterator>
#include <string>

class CResultDialogTest : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nUnits = 0;
        theApp.m_sAppDataDir = m_folder.File("");
        theApp.m_sAppDataDir.pop_back(); // no trailing separator
    }

    // The text a table shows in a cell, "(no cell)" where it has none.
    static QString Cell(const QDialog& dialog, int nGrid, int nRow, int nColumn) {
        QTableWidgetItem* pItem =
            GetDlgItem<CDatatbl5>(dialog, nGrid)->TableWidget()->item(nRow, nColumn);
        return pItem ? pItem->text() : QString("(no cell)");
    }
    static int Rows(const QDialog& dialog, int nGrid) {
        return GetDlgItem<CDatatbl5>(dialog, nGrid)->GetRows().GetCount();
    }
    // The bytes of an export file in the data folder.
    std::string ExportFile(const std::string& sName) const {
        std::ifstream in(m_folder.File(sName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    CTestFolder m_folder;
};
