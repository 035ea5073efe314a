#pragma once
// IDD_MODIFY_GENERAL_INFO, "Genral Information": the project's identification texts printed
// on the report's cover page, and its logo. The designer's name, the company block and the
// logo path can be kept in the data folder (DES_NAME.INF, COMPANY.INF, CoLogoQZ.INF) and fill
// the empty fields of later projects. The project's texts change only on OK, which needs a
// designer's name; Enter in an edit moves on to the next field instead.

#include "platform/CDialog.h"

#include <array>
#include <string>

class CModifyGeneralInfoDlg : public CDialog {
public:
    explicit CModifyGeneralInfoDlg(QWidget* pParent = nullptr);

    static constexpr int kTextCount = 18;
    // The dialog's copy of the eighteen texts, in the order of kIdentificationFields.
    std::array<std::string, kTextCount> m_sTexts;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    // The kept company block, designer and logo fill what the project lacks; the date is the
    // project's or today's.
    void PrefillFromKeptData();
    void OnSaveDesignerName();
    void OnSaveCompanyData();
    void OnRetrieveLogo();
    void OnSaveLogo();

    std::string m_sSavedLogoPath; // from CoLogoQZ.INF, for a project without a logo
};
