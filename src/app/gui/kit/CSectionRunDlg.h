#pragma once
// CSectionRunDlg: the base of the analysis dialogs that draw the section over their whole
// client area, under a menu bar, with their controls on top of the drawing: the stress, the
// settlement and the staged-construction dialogs. It holds the drawing scale with the five buttons
// of the scale box (ZOOM_IN 1180 by 1.1, ZOOM_OUT 1181 by 0.9090909090909091, "Defa&ult Scale" 1205
// back to 1, "Save Scale" 1023 into the project, 1024 back to the project's saved scale), and
// builds the menu bar from a table whose items are brought up to date by OnInitMenuPopup whenever a
// popup opens, as a frame window does it. Its "Plot / Print" commands capture the drawing (the
// client area under the menu bar) to a bitmap file or to the dialog's print-screen file, and show
// how to print the report.

#include "app/core/SectionMapping.h"
#include "app/core/SurchargeDiagram.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/CDialog.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

class CVeldoApp;

// The ids that are the same in every section dialog; a dialog's source takes them with
// `using namespace section_run;`.
namespace section_run {
// The scale box.
inline constexpr int kSaveScale = 1023;
inline constexpr int kBackToSavedScale = 1024;
inline constexpr int kZoomIn = 1180;
inline constexpr int kZoomOut = 1181;
inline constexpr int kDefaultScale = 1205;
// The readouts of the section point under the mouse.
inline constexpr int kReadoutX = 1178;
inline constexpr int kReadoutZ = 1177;
// Decimals of the coordinates the node and section edits show, those TRUNCATE leaves: every
// coordinate alike, in feet as in metres.
inline constexpr int kCoordinateDecimals = 3;
// The commands of the menu bar that the base handles.
inline constexpr int kSurchargeProportionate = 32782;
inline constexpr int kSurchargeUniform = 32783;
inline constexpr int kCaptureToBitmapFile = 32791;
inline constexpr int kPrintScreen = 32792;
inline constexpr int kPrintReport = 32785;
} // namespace section_run

class CSectionRunDlg : public CDialog {
public:
    double m_dScale; // zoom of the drawing; starts at the project's saved scale
    // The embankment surcharge diagram of the view, and which of its two representations is on.
    CSurchargeDiagram m_surcharge;
    int m_bSurchargeProportionate = 0;
    int m_bSurchargeUniform = 0;
    // The readouts of the section point under the mouse ("X = 1.50 m."), blank (" ") while the
    // mouse is near the drawing's edge.
    std::string m_sReadoutX;
    std::string m_sReadoutZ;

protected:
    // cPrintScreenLetter names the dialog's print-screen file (PrintScreen.h).
    CSectionRunDlg(std::string sTemplateName, std::string sHelpTopic, char cPrintScreenLetter,
                   QWidget* pParent);

    // The client area: nWidth x nHeight pixels, on which the controls are placed; the dialog
    // paints it and takes its mouse moves and left-button releases.
    CDrawingArea* MakeDrawingArea(int nWidth, int nHeight);
    CDrawingArea* Drawing() const { return m_pDrawing; }
    // Connects the buttons of the scale box, which must exist.
    void WireScaleButtons();

    // One item of the menu bar: its popup, its text (nullptr: a separator), its command id and
    // its handler.
    template <class D> struct CMenuItem {
        const char* pszPopup;
        const char* pszText;
        int nId;
        void (D::*pHandler)();
    };
    // The menu bar above the drawing area (made before); an item without a handler is disabled.
    template <class D> void BuildMenu(std::initializer_list<CMenuItem<D>> items);
    QAction* MenuItem(int nId) const { return m_menuItems.at(nId); }
    // Brings the items of the menu up to date; called as each popup opens.
    virtual void OnInitMenuPopup() = 0;
    // The two surcharge items of an embankment: each enabled while the other is off, both
    // disabled for multiple footings; ticked while on.
    void UpdateSurchargeItems();
    // Where the surcharge diagram is taken: the view, the reference elevation and the X of the
    // analysed section, in m.
    struct CSurchargeSection {
        bool bRotated = false;
        double dRefZ = 0.0;
        double dSectionX = 0.0;
    };
    // How the diagram is taken, which the engines know and the kit does not: the check of the
    // project's data before any step (SurchargeDiagramFault, StressPreflight.h) and the sampling
    // (ComputeSurchargeDiagram, SurchargeSampling.h).
    using CSurchargeFault = std::optional<CCheckMessage> (*)(const CVeldoApp& app, double dRefZ,
                                                             double dSectionX);
    using CSurchargeSampling = CSurchargeDiagram (*)(const CVeldoApp& app, bool bRotated,
                                                     double dRefZ, double dSectionX);
    // Makes the two surcharge items (in the menu built before) checkable; fnSection gives the
    // section as the fields stand, after they have been read in.
    void WireSurchargeItems(std::function<CSurchargeSection()> fnSection, CSurchargeFault pFault,
                            CSurchargeSampling pSampling);
    // Each switches its representation on or off and takes the diagram of the view again.
    void OnSurchargeProportionate();
    void OnSurchargeUniform();

    // Shows in the readouts the section point under client pixel (x, y) of map, in display units
    // (dLengthFactor, nUnits): the horizontal coordinate as pszAxis ("X", or "Y" in the Y-Z
    // view) and Z, with the cross cursor; within 5 pixels of the drawing's edge blanks them
    // under the arrow cursor.
    void ShowReadouts(int x, int y, const CSectionMapping& map, const char* pszAxis,
                      double dLengthFactor, int nUnits);

    // Invalidates the drawing: the next paint draws it again.
    void Repaint();

    // The "Plot / Print" commands.
    void OnCaptureToBitmapFile();
    void OnPrintScreen();
    void OnPrintReport();

private:
    void AddMenuItem(QMenuBar& bar, const char* pszPopup, const char* pszText, int nId,
                     std::function<void()> handler);
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnSaveScale();
    void OnBackToSavedScale();
    void UpdateSurchargeDiagram();

    char m_cPrintScreenLetter;
    std::function<CSurchargeSection()> m_surchargeSection;
    CSurchargeFault m_pSurchargeFault = nullptr;
    CSurchargeSampling m_pSurchargeSampling = nullptr;
    CDrawingArea* m_pDrawing = nullptr;
    std::map<int, QAction*> m_menuItems;
    std::map<QString, QMenu*> m_popups;
};

template <class D> void CSectionRunDlg::BuildMenu(std::initializer_list<CMenuItem<D>> items) {
    auto* pMenuBar = new QMenuBar(this);
    for (const CMenuItem<D>& item : items) {
        std::function<void()> handler;
        if (item.pHandler) {
            handler = [this, pHandler = item.pHandler] { (static_cast<D*>(this)->*pHandler)(); };
        }
        AddMenuItem(*pMenuBar, item.pszPopup, item.pszText, item.nId, std::move(handler));
    }
    layout()->setMenuBar(pMenuBar);
}
