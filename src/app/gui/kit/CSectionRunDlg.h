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
//
// It also holds what the three share about the section they show: the view state (X-Z or Y-Z,
// the node line kept for the other view, the section X and Y; SectionViewState.h), the
// reference point, the display units, the readouts under the mouse, the controls placed from a
// table in dialog units, and the handlers of the commands that work alike in all three: the
// colour dialogs, the birdseye view, TRUNCATE, the accuracy, the rotation by 90 degrees and the
// panel's "On/Off". Each dialog adds its own panel rows, what its view change and its "On/Off"
// do besides, and its runs.

#include "app/core/AccuracySliders.h"
#include "app/core/SectionMapping.h"
#include "app/core/SectionViewState.h"
#include "app/core/SurchargeDiagram.h"
#include "app/core/UnitFactors.h"
#include "app/gui/kit/ControlPlacement.h"
#include "app/gui/kit/RunResultsRule.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/CDialog.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CDC;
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
// "On/Off", which hides the panels and shows them again, and TRUNCATE.
inline constexpr int kPanelsOnOff = 1078;
inline constexpr int kTruncate = 1058;
// Decimals of the coordinates the node and section edits show, those TRUNCATE leaves: every
// coordinate alike, in feet as in metres.
inline constexpr int kCoordinateDecimals = 3;
// The commands of the menu bar that the base handles.
inline constexpr int kSurchargeProportionate = 32782;
inline constexpr int kSurchargeUniform = 32783;
inline constexpr int kCaptureToBitmapFile = 32791;
inline constexpr int kPrintScreen = 32792;
inline constexpr int kPrintReport = 32785;
inline constexpr int kColorsFoundation = 32777;
inline constexpr int kColorsEmbankment = 32778;
inline constexpr int kDefineAccuracy = 32779;
inline constexpr int kBirdseyeView = 32780;
inline constexpr int kRotate = 32800;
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
    // The view, its node lines and its section, in display units.
    CSectionViewState m_view;
    int m_nUnits = 0; // the project's unit system at opening
    CUnitFactors m_units;
    double m_dRefX = 0.0; // m, the reference point at opening
    double m_dRefZ = 0.0;
    // The drawing area, pixels.
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    // The integration of the runs, from the accuracy sliders.
    CAccuracySettings m_accuracy;
    int m_bHidePanel = 0; // "On/Off" is down: the panels are hidden

protected:
    // cPrintScreenLetter names the dialog's print-screen file (PrintScreen.h).
    CSectionRunDlg(std::string sTemplateName, std::string sHelpTopic, char cPrintScreenLetter,
                   QWidget* pParent);

    // The client area: nWidth x nHeight pixels, on which the controls are placed; the dialog
    // keeps the size of the area and its menu bar, and cannot be resized or maximised. Its paints
    // go to OnPaint and its left-button releases to OnLButtonUp; its mouse moves show the
    // readouts.
    CDrawingArea* MakeDrawingArea(int nWidth, int nHeight);
    CDrawingArea* Drawing() const { return m_pDrawing; }
    virtual void OnPaint(CDC& dc) = 0;
    virtual void OnLButtonUp(int x, int y) = 0;
    // Makes the controls of the rows on the drawing area; "On/Off" hides those of bPanel.
    void PlaceControls(std::span<const CControlPlace> rows, bool bPanel = true);
    // Puts a control on the drawing area at a rectangle in pixels.
    void Place(QWidget* pControl, const QRect& pixels);
    // Which controls "On/Off" hides besides those placed from rows (the staged dialog's, laid
    // out by Qt layouts), and the section edits shown for each view: the "@ X =" group in the
    // Y-Z view, the "@ Y =" group in the X-Z view.
    void AddPanelControls(std::span<const int> ids);
    void SetSectionEditGroups(std::vector<int> xGroup, std::vector<int> yGroup);
    // Connects the buttons of the scale box, TRUNCATE and "On/Off", which must exist.
    void WireScaleButtons();

    // Takes the state at opening: the units, the reference point, the sliders, and the view,
    // from the X-Z and the Y-Z node lines and the section in metres.
    void OpenView(const CViewLine& xzMetres, const CViewLine& yzMetres, double dSectionXMetres,
                  double dSectionYMetres);
    // The drawing's scale and origin, for the mouse and the picture.
    CSectionView View() const;
    // The readouts and the "On/Off" state, exchanged by every dialog first.
    void DoDataExchange(CDataExchange& dx) override;
    // Shows the section edits of the view, while the panels are.
    void ShowSectionEdits();
    // The section edits at opening, in the X-Z view (each group: its label, then its edit). A 2D
    // embankment has one section, whose edits are locked; the Y of the X-Z section can be moved
    // for footings only.
    void EnableSectionEdits();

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
    // How the diagram is taken, which the engines know and the kit does not: the check of the
    // project's data before any step (SurchargeDiagramFault, StressPreflight.h) and the sampling
    // (ComputeSurchargeDiagram, SurchargeSampling.h).
    using CSurchargeFault = std::optional<CCheckMessage> (*)(const CVeldoApp& app, double dRefZ,
                                                             double dSectionX);
    using CSurchargeSampling = CSurchargeDiagram (*)(const CVeldoApp& app, bool bRotated,
                                                     double dRefZ, double dSectionX);
    // Makes the two surcharge items (in the menu built before) checkable. The diagram is taken in
    // the view shown, at the reference elevation and the X of the analysed section as the fields
    // stand, after they have been read in.
    void WireSurchargeItems(CSurchargeFault pFault, CSurchargeSampling pSampling);
    // Each switches its representation on or off and takes the diagram of the view again.
    void OnSurchargeProportionate();
    void OnSurchargeUniform();

    // Invalidates the drawing: the next paint draws it again.
    void Repaint();
    // Reads the fields in and draws again, after an edit the picture depends on.
    void RedrawOnEdit();

    // The "Plot / Print" commands.
    void OnCaptureToBitmapFile();
    void OnPrintScreen();
    void OnPrintReport();

    // The colour dialogs: whatever their outcome, the drawing takes the colours of the project.
    // Before it draws, the settlement dialog reads its fields in (what was typed stays), the
    // others show their members: m_bColoursReadFields.
    void OnColorsFoundation();
    void OnColorsEmbankment();
    bool m_bColoursReadFields = false;
    // The birdseye view of the fields as they stand, with the node line of BirdseyeNodes.
    void OnBirdseyeView();
    virtual CViewLine BirdseyeNodes() const = 0;
    // The caption pszCaption with the drains' choice: " -- With PVD's" or " -- No PVD's".
    void SetPvdCaption(const char* pszCaption);
    // The computations manager opened from this dialog (nOpenedFrom: 0 settlement, 2 staged);
    // the drains' choice it may change shows in the caption.
    void ModifyInfo(int nOpenedFrom);
    // The accuracy dialog; the sliders in the project are the truth after Cancel too.
    void OnDefineAccuracy();
    virtual void AccuracyTaken() {}
    // Turns the view by 90 degrees with the fields read in; ViewTurned does the dialog's own part
    // before the fields are written back. Both surcharge representations go off.
    void OnRotate();
    virtual void ViewTurned() = 0;
    // "On/Off"; PanelsShown does the dialog's own part before the fields are written back.
    void OnPanelsOnOff();
    virtual void PanelsShown(bool /*bShown*/) {}
    // TRUNCATE: the coordinates of TruncatedFields, read in, cut to kCoordinateDecimals.
    void OnTruncate();
    virtual std::vector<double*> TruncatedFields() = 0;

    // The results of the dialog's runs and the input they were computed from (RunResultsRule.h),
    // for a dialog that shows them: matches compares the input kept with the fields, show shows or
    // hides the results, and a change of the text of inputEdits judges them again, as do the
    // rotation and the accuracy, which change the input without a field.
    void KeepRunResults(std::function<bool()> matches, std::function<void(bool bShown)> show,
                        std::initializer_list<int> inputEdits);
    CRunResultsRule* m_pResults = nullptr;
    // The coordinates the edits show now, for the rule to compare with a run's nodes as the user
    // types: each edit with the member it exchanges gives what the exchange would read from it
    // (PeekNumber, kCoordinateDecimals), in the order given; nothing while one holds no number.
    template <std::size_t N>
    std::optional<std::array<double, N>>
    PeekCoordinates(const std::pair<int, double> (&edits)[N]) const;

private:
    void AddMenuItem(QMenuBar& bar, const char* pszPopup, const char* pszText, int nId,
                     std::function<void()> handler);
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnSaveScale();
    void OnBackToSavedScale();
    void UpdateSurchargeDiagram();
    void OnMouseMove(int x, int y);

    char m_cPrintScreenLetter;
    std::vector<int> m_panelControls;
    std::vector<int> m_sectionXGroup;
    std::vector<int> m_sectionYGroup;
    CSurchargeFault m_pSurchargeFault = nullptr;
    CSurchargeSampling m_pSurchargeSampling = nullptr;
    CDrawingArea* m_pDrawing = nullptr;
    std::map<int, QAction*> m_menuItems;
    std::map<QString, QMenu*> m_popups;
};

template <std::size_t N>
std::optional<std::array<double, N>>
CSectionRunDlg::PeekCoordinates(const std::pair<int, double> (&edits)[N]) const {
    std::array<double, N> shown{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto& [nId, dValue] = edits[i];
        const std::optional<double> dShown =
            PeekNumber(GetDlgItem(nId), dValue, section_run::kCoordinateDecimals);
        if (!dShown)
            return std::nullopt;
        shown[i] = *dShown;
    }
    return shown;
}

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
