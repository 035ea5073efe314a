#pragma once
// IDD_BIRD_EYE, "Birdseye View": the plan of the load on the ground surface (footings, the 2D
// embankment strip, or the footprint of the approximate-3D embankment with its sloped ends),
// the analysis nodes that the opener defines, the axes at the reference point and the plan
// coordinates under the mouse. It changes nothing but the saved birdseye scale.
//
// The opener fills the node set (metres) between construction and DoModal.

#include "app/core/PlanViews.h"
#include "platform/CDialog.h"

#include <string>

class CDC;

class CBirdEyeDlg : public CDialog {
public:
    explicit CBirdEyeDlg(QWidget* pParent = nullptr);

    // The node set: a line along X (m_nNodeLineDir 0) or along Y (1).
    int m_nNodeLineDir = 0;
    double m_dSectionLineX = 0.0; // X of a section along Y, marked on the 3D footprint
    double m_dSectionLineY = 0.0; // Y of a section along X
    double m_dNodeXFrom = 0.0;
    double m_dNodeXTo = 0.0;
    double m_dNodeYFrom = 0.0;
    double m_dNodeYTo = 0.0;
    int m_nNodesX = 1;
    int m_nNodesY = 1;

    double m_dScale;       // the drawing scale, 0.05 shows a plan 400 m high
    std::string m_sMouseX; // the readouts under the mouse
    std::string m_sMouseY;
    int m_nClientWidth = 0; // the client area of the last paint
    int m_nClientHeight = 0;

    // Draws the plan on a client area of nWidth x nHeight pixels.
    void DrawPlan(CDC& dc, int nWidth, int nHeight);
    // The mouse at pixel (x, y): the readouts, or blanks within 5 px of the edge.
    void OnMouseMove(int x, int y);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnSaveScale();
    void OnBackToSavedScale();
    void DrawFootings(CDC& dc, const CSectionMapping& plan);
    void DrawStrip(CDC& dc, const CSectionMapping& plan);
    void DrawFootprint(CDC& dc, const CSectionMapping& plan);

    double m_dLengthFactor = 1.0;
};
