/*
 * Shared pieces of the drain factor dialogs: writing one computed value into a field, and a base
 * dialog whose derived classes supply the method-dependent enabling and the truncation. The base
 * builds the common button row, sets the drain size unit from the project's units, refuses a field
 * by message and focus, and handles a method radio by reading the controls, re-enabling them and
 * writing them back.
 */
#include "staged/gui/DrainDialogParts.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kTruncate = 1058;
} // namespace

void ShowComputedValue(CDialog& dialog, int nId, double dValue, int nDecimals) {
    // Only the control nId is rewritten, so a field the user is still typing is left as it stands.
    SetControlText(dialog.GetDlgItem(nId), QString::fromStdString(FixedText(dValue, nDecimals)));
}

CDrainFactorDlg::CDrainFactorDlg(std::string sTemplateName, std::string sHelpTopic,
                                 const char* sCaption, QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent) {
    setWindowTitle(sCaption);
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
}

QHBoxLayout* CDrainFactorDlg::ButtonRow() {
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kTruncate, "TRUNCATE"));
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    // TRUNCATE calls the virtual OnTruncate, so each derived dialog decides what rounding means
    // for its own values.
    connect(GetDlgItem<QPushButton>(kTruncate), &QPushButton::clicked, this,
            [this] { OnTruncate(); });
    return pButtons;
}

void CDrainFactorDlg::SetSizeUnits() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    // One metre is 1000 mm, so a 0.05 m drain shows as 0.05 × 1000 × the millimetre factor, that
    // is 50 times that factor.
    m_dSizeFactor = 1000.0 * factors.m_dMillimetreFactor;
    m_sSizeUnit = Bracketed(UnitWord(EUnit::Millimetre, theApp.m_nUnits), true);
}

void CDrainFactorDlg::RefuseField(const CCheckMessage& message, int nId) {
    ShowPolicingMessage(message, this);
    // The focus moves only after the message, so it lands on the field to be mended.
    GotoDlgCtrl(nId);
}

void CDrainFactorDlg::BindMethodRadios(std::initializer_list<int> radios) {
    for (int nId : radios)
        OnClicked(nId, &CDrainFactorDlg::OnMethodChosen);
}

void CDrainFactorDlg::OnMethodChosen() {
    // If the controls cannot be read, the enabling and the refresh are skipped and the dialog
    // stays as it was.
    if (!UpdateData(true))
        return;
    EnableMethodControls();
    // The refresh follows the enabling, so the controls are written back under the chosen method's
    // state.
    UpdateData(false);
}
