/*
 * Gives a sheet's page its hooks: later activations refill the controls, leaving reads them and
 * checks the tables, OK and Cancel do nothing, and every key but F1 passes up to the sheet.
 */
#include "platform/CPropertyPage.h"

#include <QKeyEvent>

CPropertyPage::CPropertyPage(std::string sTemplateName, QString sCaption, std::string sHelpTopic)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic)), m_sCaption(std::move(sCaption)) {}

bool CPropertyPage::OnSetActive() {
    // The first activation comes just after OnInitDialog, which has already filled the controls.
    if (m_bActivatedBefore) {
        UpdateData(false);
    }
    m_bActivatedBefore = true;
    return true;
}

bool CPropertyPage::OnKillActive() {
    // A field that fails to convert stops here, so the tables are not checked after it.
    return UpdateData(true) && TablesHoldNumbers();
}

bool CPropertyPage::HoldsValidData() const {
    return TablesHoldNumbersQuietly();
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F1) {
        CDialog::keyPressEvent(pEvent);
    } else {
        pEvent->ignore(); // Enter, Escape and the rest go on to the sheet
    }
}
