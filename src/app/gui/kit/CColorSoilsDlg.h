#pragma once
// The base of the two soil colour dialogs: ten rows, each with the name of its colour, a
// button that starts a pick for the row and a swatch of the colour; a palette of the 50 colours
// painted on the client area while a pick is pending, where a click gives the row its colour.
// The rows can be reset to the defaults and saved to or retrieved from the dialog's colour
// file. OK writes the codes of the rows into the project's ten slots; Cancel drops every pick.
//
// The palette and the row swatches sit at fixed fractions of the client area (CPaletteGeometry),
// recorded at every paint; the controls are placed at the template's positions so that each row
// button stands beside its swatch.

#include "app/core/SoilColors.h"
#include "platform/CDialog.h"

#include <QRect>

#include <array>
#include <utility>
#include <vector>

class CDC;

class CColorSoilsDlg : public CDialog {
public:
    // What tells the twins apart.
    struct CLook {
        const char* sTemplateName;
        const char* sHelpTopic;
        const char* sTitle;
        CColorSet eSet;
        // The ids of the row labels, or all 0 when the labels are fixed texts.
        std::array<int, kColorSlots> labelIds;
    };

    CColorRowNames m_sRowColor; // the colour names of the rows
    int m_nSelectedRow = -1;    // the row that waits for a palette click, -1 for none
    int m_nClientWidth = 0;     // the client area of the last paint
    int m_nClientHeight = 0;

    // Paints the palette (while a pick is pending) and the swatches of the rows with a valid
    // colour on a client area of nWidth x nHeight pixels.
    void DrawColorPalette(CDC& dc, int nWidth, int nHeight);
    // A left click at (x, y) of the client area.
    void OnPickColor(double x, double y);

protected:
    CColorSoilsDlg(const CLook& look, std::array<int, kColorSlots>& colorSlots, QWidget* pParent);

    bool OnInitDialog() override;
    void OnOK() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void OnSelectRow(int nRow);
    void OnDefaultColors();
    void SaveColorsForNewProjects();
    void RetrieveSavedColors();
    void ShowHint(bool bShown);
    void InvalidateArea(const std::array<int, 4>& bounds);
    // Places the controls at their template positions, in dialog units as large as the texts
    // they show now need.
    void LayOut();
    CPaletteGeometry Geometry() const { return {m_nClientWidth, m_nClientHeight}; }

    const CLook& m_look;
    std::vector<std::pair<QWidget*, QRect>> m_template; // each control and its place in units
    std::array<int, kColorSlots>* m_pSlots;             // the project's slots that OK writes
};
