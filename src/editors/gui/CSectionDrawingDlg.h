#pragma once
// CSectionDrawingDlg: the base of the editors that draw a section (or a plan) to scale over their
// whole client area, behind their controls, and read the mouse position out in its coordinates:
// the simple geometry editors and the footings editor.
//
// The drawing is made by every paint from the members, at the current scale: at scale 1 the
// client height spans 20 m, and the origin point is drawn at 0.6 of the width and 0.46 of the
// height (CSectionMapping). The scale buttons zoom in by 1.1, out by 0.9090909090909091, back to
// 1 ("Defa&ult Scale"), back to the project's saved scale (1024) or save the scale into the
// project ("Save Scale"); each redraws. While the pointer is over the drawing (5 pixels in from
// its edges) the cross cursor shows and statics 1178 and 1177 read its position out.

#include "app/core/SectionMapping.h"
#include "app/core/UnitFactors.h"
#include "platform/CDialog.h"

#include <string>

class CDC;
class QFrame;
class QGridLayout;

class CSectionDrawingDlg : public CDialog {
public:
    // Draws what a paint of a client area nWidth x nHeight pixels draws, and keeps that size for
    // the mouse.
    void DrawPicture(CDC& dc, int nWidth, int nHeight);

protected:
    CSectionDrawingDlg(std::string sTemplateName, std::string sHelpTopic, QWidget* pParent);

    // The picture, drawn with m_nClientWidth and m_nClientHeight already set.
    virtual void OnDraw(CDC& dc) = 0;
    // The mapping of the drawing at the last paint's client size.
    virtual CSectionMapping Mapping() const = 0;
    // The name of the vertical axis in the readout: "Z" in a section, "Y" in a plan.
    virtual const char* VerticalAxis() const { return "Z"; }

    void DoDataExchange(CDataExchange& dx) override;
    // The unit flag and display factors of the project, at opening.
    void InitUnits();

    // The frame of the scale controls: "Save Scale" 1023, ZOOM_OUT 1181, ZOOM_IN 1180, the
    // readouts 1178 and 1177, "Defa&ult Scale" 1205 and the button 1024 with its caption. Its
    // grid layout has a free cell at row 0, column 0 for a button of the dialog's own.
    QFrame* MakeScaleFrame(const char* pszBackCaption);
    // Lays an editor out: pPanel at the left over the drawing and, along the bottom, "&DEFAULT"
    // (1004), the label 1154, "&OK" and "&Cancel".
    void LayOutEditor(QWidget* pPanel);
    // Invalidates the client rectangle; the next paint draws again.
    void Redraw();
    // A grey panel for controls in front of the drawing.
    QWidget* MakePanel();
    // The first pixel of the drawing right of the panel LayOutEditor placed; 0 without one.
    int DrawingLeftOfPanel() const;

    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

    int m_nUnits = 0;
    CUnitFactors m_factors;
    double m_dScale;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    std::string m_sMouseX;
    std::string m_sMouseZ; // Y in a plan

private:
    QWidget* m_pEditorPanel = nullptr;
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnPreviousScale();
    void OnSaveScale();
};
