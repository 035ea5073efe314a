#pragma once
// IDD_RESULTS_STRESS_SIMPLE_SINGLE, "View Results of Stresses -- Single point": the stress state
// that the last stress run computed at its single node, as a picture: an elementary soil cube
// in isometric view with arrows for the normal and shear stresses on its three visible faces,
// the three normal stress increments beside their arrows, and the shear stresses and largest
// shear stresses in two boxes at the upper left. No table, no export, no help topic.
//
// The cube is anchored at half the client width and 0.6 of its height, with fixed pixel offsets
// around that point; the boxes scale with the client area. Every paint reads the stored results.

#include "platform/CDialog.h"

class CDC;

class CResultsStressSimpleSingleDlg : public CDialog {
public:
    explicit CResultsStressSimpleSingleDlg(QWidget* pParent = nullptr);

    // Draws the picture on a client area of nWidth x nHeight device pixels.
    void DrawStressState(CDC& dc, int nWidth, int nHeight) const;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // " kPa", " lb/ft^2" or " lb/ft ²" after each value.
    std::string m_sStressUnit;
    double m_dStressFactor = 1.0;
    // The picture's anchor as fractions of the client width and height.
    double m_dAnchorX = 0.0;
    double m_dAnchorY = 0.0;
};
