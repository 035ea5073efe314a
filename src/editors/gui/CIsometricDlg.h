#pragma once
// IDD_ISOMETRIC, "Data for  Y  direction": the crest length L in Y and the slope angle of the
// embankment's ends, which make the 2D embankment the approximate-3D one, over a wireframe
// axonometric drawing of the layers being edited: the cross-section along the crest, the
// sloped ends, intermediate sections of one or all layers, the axes and a dimension of L.
// OK stores L (in metres) and the angle; "Save Scale" keeps the drawing scale.
//
// The opener sets m_nLayers and m_nLayerPoints from the layers being edited before DoModal.

#include "app/core/PlanViews.h"
#include "platform/CDialog.h"

#include <array>
#include <string>

class CDC;

class CIsometricDlg : public CDialog {
public:
    explicit CIsometricDlg(QWidget* pParent = nullptr);

    double m_dCrestLength;          // L, in display length units while the dialog runs
    double m_dEndSlopeAngle;        // degrees
    double m_dSectionSpacing = 1.0; // of the drawn sections, display length units
    std::string m_sLengthUnit;
    std::string m_sSpacingUnit;
    std::string m_sHighlightLayer = "All Layers";
    int m_nHighlightLayer = 0; // 0 all layers, else the 1-based layer whose sections are drawn
    int m_nLayers = 1;
    std::array<int, 20> m_nLayerPoints{};
    CIsometricAngles m_angles;
    double m_dScale;

    // Draws the layers on a client area of nWidth x nHeight pixels.
    void DrawIsometric(CDC& dc, int nWidth, int nHeight);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnEditChange();
    void OnKillFocusInput();
    void OnHighlightCloseUp();
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnSaveScale();
    void OnTurnLeft();
    void OnTurnRight();
    void OnCenter();
    void Repaint() { update(); }

    double m_dLengthFactor = 1.0;
};
