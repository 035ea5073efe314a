/*
 * Builds the "Setup Units" dialog: two radios bound to m_nUnits, plus OK and Cancel. The
 * constructor copies theApp.m_nUnits, so the radios open on the current choice. A click sets the
 * member and pushes it back to the radios. Only OnOK writes the choice to the application, after
 * UpdateData(true) has read the radios, so Cancel leaves theApp.m_nUnits unchanged.
 */
#include "app/gui/CModifyUnitsDlg.h"

#include "app/core/VeldoApp.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kSiUnits = 1010; // the radio group: SI Units, then English
constexpr int kEnglishUnits = 1011;
} // namespace

CModifyUnitsDlg::CModifyUnitsDlg(QWidget* pParent)
    : CDialog("IDD_MODIFY_UNITS", "::/Units.htm", pParent), m_nUnits(theApp.m_nUnits) {
    setWindowTitle("Setup Units");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pGroup = new QGroupBox("Units:", this);
    auto* pRadios = new QVBoxLayout(pGroup);
    pRadios->addWidget(AddControl<QRadioButton>(kSiUnits, "SI Units"));
    pRadios->addWidget(AddControl<QRadioButton>(kEnglishUnits, "English"));

    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    pButtons->addStretch();

    auto* pRow = new QHBoxLayout;
    pRow->addWidget(pGroup);
    pRow->addLayout(pButtons);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pRow);
    pLayout->addWidget(AddDialogIdLabel());

    OnClicked(kSiUnits, &CModifyUnitsDlg::OnSiUnits);
    OnClicked(kEnglishUnits, &CModifyUnitsDlg::OnEnglishUnits);
}

void CModifyUnitsDlg::DoDataExchange(CDataExchange& dx) {
    // The binding works by position in the group that starts at kSiUnits: SI is 0 and English is
    // 1, the same values the two click handlers set.
    DDX_Radio(dx, kSiUnits, m_nUnits);
}

void CModifyUnitsDlg::OnSiUnits() {
    m_nUnits = 0;
    UpdateData(false);
}

void CModifyUnitsDlg::OnEnglishUnits() {
    m_nUnits = 1;
    UpdateData(false);
}

void CModifyUnitsDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    theApp.m_nUnits = m_nUnits;
    EndDialog(IDOK);
}
