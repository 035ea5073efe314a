/*
 * Runs the dialog that edits the embankment's crest length in Y and its end slope angle, and draws
 * on each paint a wireframe projection of the layers taken from the app's layer arrays. The
 * constructor reads L, the angle and the scale from theApp and wires up the inputs, the highlight
 * list and the view buttons. OnInitDialog turns L and the section spacing into display units, and
 * OnOK turns L back into metres. Each edit, list choice, zoom or turn only changes members and
 * repaints. DrawIsometric reads those members together with theApp's layer coordinates, and
 * CIsoPen projects each point given in metres through a CIsometricProjection.
 */
#include "editors/gui/CIsometricDlg.h"

#include "app/core/NumberText.h"
#include "app/core/SectionMapping.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/CDC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kCrestLength = 1131;
constexpr int kEndSlopeAngle = 1133;
constexpr int kSectionSpacing = 1134;
constexpr int kLengthUnit = 1021;
constexpr int kSpacingUnit = 1022;
constexpr int kHighlightLayer = 1138;
constexpr int kTurnLeft = 1135;
constexpr int kTurnRight = 1136;
constexpr int kCenter = 1137;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kDefaultScale = 1024;
constexpr int kSaveScale = 1023;

constexpr COLORREF kBlack = RGB(0, 0, 0);

// These are the three edits that share the text-edited and focus-loss handlers.
constexpr int kInputs[] = {kCrestLength, kEndSlopeAngle, kSectionSpacing};

// Truncates toward zero rather than rounding: 12.9 gives 12 and -0.5 gives 0.
int Pix(double v) {
    return static_cast<int>(v);
}

// Draws through 3D points (m) projected to pixels.
class CIsoPen {
public:
    // The pen holds references only, so it must not outlive the device context or the projection
    // it was built with.
    CIsoPen(CDC& dc, const CIsometricProjection& view) : m_dc(dc), m_view(view) {}
    void Move(double X, double Y, double Z) {
        const CPlanPoint p = m_view.ToPixel(X, Y, Z);
        m_dc.MoveTo(Pix(p.x), Pix(p.y));
    }
    void Draw(double X, double Y, double Z) {
        const CPlanPoint p = m_view.ToPixel(X, Y, Z);
        m_dc.LineTo(Pix(p.x), Pix(p.y));
    }
    void Line(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
        Move(X1, Y1, Z1);
        Draw(X2, Y2, Z2);
    }
    // The layer's boundary at Y.
    void Boundary(const CLayerOutline& layer, double Y) {
        Move(layer.m_dX1, Y, layer.m_dZ1);
        for (const CPlanPoint& p : layer.m_points)
            Draw(p.x, Y, p.y);
        Draw(layer.m_dX2, Y, layer.m_dZ2);
    }
    // Each step either moves or draws, so one step list can hold several separate pieces of a
    // section.
    void Section(const std::vector<CSectionStep>& steps, double Y) {
        for (const CSectionStep& step : steps) {
            if (step.m_bDraw)
                Draw(step.m_dX, Y, step.m_dZ);
            else
                Move(step.m_dX, Y, step.m_dZ);
        }
    }

private:
    CDC& m_dc;
    const CIsometricProjection& m_view;
};

// The crest end at Y = side x L/2: its boundary, the fall lines to the toes of the points and
// the toe line.
void DrawEnd(CIsoPen& pen, const CLayerOutline& layer, double L, double side, double T,
             double dRefZ) {
    const double Y = side * L / 2.0;
    pen.Boundary(layer, Y);
    // A point h above dRefZ reaches the ground h / T beyond the crest end. With L = 20, h = 4 and
    // T = 0.5, its toe lies at Y = side x 18.
    const auto toeY = [&](const CPlanPoint& p) { return side * (L / 2.0 + (p.y - dRefZ) / T); };
    for (const CPlanPoint& p : layer.m_points)
        pen.Line(p.x, Y, p.y, p.x, toeY(p), dRefZ);
    // The toe line starts and ends at the layer's end points in the crest-end plane and runs
    // through the toes in between.
    pen.Move(layer.m_dX1, Y, layer.m_dZ1);
    for (const CPlanPoint& p : layer.m_points)
        pen.Draw(p.x, toeY(p), dRefZ);
    pen.Draw(layer.m_dX2, Y, layer.m_dZ2);
}

// The colour slot wraps with the layer index, so layers kColorSlots apart share a colour.
CPen SlotPen(int nSlot) {
    return CPen(PS_SOLID, 1, PaletteColor(theApp.m_nEmbankColor[nSlot % kColorSlots]));
}
} // namespace

// The initialisers read L, the end angle and the scale from theApp in stored units; OnInitDialog
// converts L for display.
CIsometricDlg::CIsometricDlg(QWidget* pParent)
    : CDialog("IDD_ISOMETRIC", "::/Isometric.htm", pParent),
      m_dCrestLength(theApp.m_dEmbCrestLengthY), m_dEndSlopeAngle(theApp.m_dEmbEndSlopeAngle),
      m_dScale(theApp.m_dIsometricScale) {
    setWindowTitle("Data for  Y  direction");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    resize(720, 560);

    auto* pInputs = new QGridLayout;
    pInputs->addWidget(new QLabel("Length of crest,  L,  in  Y  direction", this), 0, 0);
    pInputs->addWidget(AddControl<QLineEdit>(kCrestLength), 0, 1);
    pInputs->addWidget(AddControl<QLabel>(kLengthUnit, "[ m/ft ]"), 0, 2);
    pInputs->addWidget(new QLabel("Slope of embankment's side at either Y end", this), 1, 0);
    pInputs->addWidget(AddControl<QLineEdit>(kEndSlopeAngle), 1, 1);
    pInputs->addWidget(new QLabel("[degrees]", this), 1, 2);
    pInputs->addWidget(new QLabel("G R A P H I C S :", this), 2, 0);
    pInputs->addWidget(new QLabel("Show cross sectional lines every :", this), 3, 0);
    pInputs->addWidget(AddControl<QLineEdit>(kSectionSpacing), 3, 1);
    pInputs->addWidget(AddControl<QLabel>(kSpacingUnit, "[ m/ft ]"), 3, 2);
    pInputs->addWidget(new QLabel("Highlight layer(s) : ", this), 4, 0);
    pInputs->addWidget(AddControl<QComboBox>(kHighlightLayer), 4, 1);
    auto* pTop = new QHBoxLayout;
    pTop->addLayout(pInputs);
    pTop->addStretch();
    pTop->addWidget(new QLabel("  Note:  All X-Z sections are identical along the crest.\n"
                               "  Changes of the X-Z sections along the Y axis may occur\n"
                               "  only at the end slopes.",
                               this));

    auto* pView = new QHBoxLayout;
    pView->addWidget(new QLabel("Shift point of view of isometric drawing", this));
    pView->addWidget(AddControl<QPushButton>(kTurnLeft, "<"));
    pView->addWidget(AddControl<QPushButton>(kCenter, "Center"));
    pView->addWidget(AddControl<QPushButton>(kTurnRight, ">"));
    pView->addStretch();
    auto* pZoomOut = AddControl<QPushButton>(kZoomOut, QString::fromUtf8("\u2212"));
    pZoomOut->setToolTip("Zoom out");
    auto* pZoomIn = AddControl<QPushButton>(kZoomIn, "+");
    pZoomIn->setToolTip("Zoom in");
    pView->addWidget(pZoomOut);
    pView->addWidget(pZoomIn);
    pView->addWidget(AddControl<QPushButton>(kDefaultScale, "Defa&ult Scale"));
    pView->addWidget(AddControl<QPushButton>(kSaveScale, "Save Scale"));
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addStretch();
    pLayout->addLayout(pView);
    pLayout->addLayout(pButtons);

    // Typing repaints as soon as all three edits hold numbers, while leaving an edit runs the full
    // check and then repaints.
    for (const int nId : kInputs) {
        connect(GetDlgItem<QLineEdit>(nId), &QLineEdit::textEdited, this,
                [this] { OnEditChange(); });
        OnKillFocus(nId, &CIsometricDlg::OnKillFocusInput);
    }
    connect(GetDlgItem<QComboBox>(kHighlightLayer), &QComboBox::activated, this,
            [this] { OnHighlightCloseUp(); });
    OnClicked(kZoomIn, &CIsometricDlg::OnZoomIn);
    OnClicked(kZoomOut, &CIsometricDlg::OnZoomOut);
    OnClicked(kDefaultScale, &CIsometricDlg::OnDefaultScale);
    OnClicked(kSaveScale, &CIsometricDlg::OnSaveScale);
    OnClicked(kTurnLeft, &CIsometricDlg::OnTurnLeft);
    OnClicked(kTurnRight, &CIsometricDlg::OnTurnRight);
    OnClicked(kCenter, &CIsometricDlg::OnCenter);
}

bool CIsometricDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    // Stored metres become display units here, ahead of CDialog::OnInitDialog; the angle is in
    // degrees in both. The spacing starts at 1 m, shown converted.
    m_dCrestLength *= m_dLengthFactor;
    m_dSectionSpacing *= m_dLengthFactor;
    m_sLengthUnit = ScreenLengthLabel(theApp.m_nUnits);
    m_sSpacingUnit = m_sLengthUnit;
    auto* pList = GetDlgItem<QComboBox>(kHighlightLayer);
    pList->clear();
    // Entry 0 is "All Layers" and entry k is the number k, the text OnHighlightCloseUp parses
    // back; at most 20 layers are listed.
    pList->addItem("All Layers");
    for (int k = 1; k <= std::min(m_nLayers, 20); ++k)
        pList->addItem(QString::fromStdString(IntText(k)));
    CDialog::OnInitDialog();
    return true;
}

void CIsometricDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kCrestLength, m_dCrestLength);
    DDX_Text(dx, kEndSlopeAngle, m_dEndSlopeAngle);
    DDX_Text(dx, kSectionSpacing, m_dSectionSpacing);
    DDX_Text(dx, kLengthUnit, m_sLengthUnit);
    DDX_Text(dx, kSpacingUnit, m_sSpacingUnit);
    DDX_CBString(dx, kHighlightLayer, m_sHighlightLayer);
}

void CIsometricDlg::OnEditChange() {
    // What is not yet a number is refused once, as the edit is left or at OK.
    if (!EditsHoldNumbers(*this, kInputs) || !UpdateData(true))
        return;
    Repaint();
}

void CIsometricDlg::OnKillFocusInput() {
    if (!UpdateData(true))
        return;
    Repaint();
}

void CIsometricDlg::OnHighlightCloseUp() {
    if (!UpdateData(true))
        return;
    // "All Layers" maps to 0, and any other entry maps to its 1-based layer number.
    m_nHighlightLayer =
        m_sHighlightLayer == "All Layers" ? 0 : std::atoi(m_sHighlightLayer.c_str());
    Repaint();
}

void CIsometricDlg::OnZoomIn() {
    // Zooming changes only the dialog's scale; theApp keeps its stored scale until Save Scale is
    // clicked.
    m_dScale *= kZoomInFactor;
    Repaint();
}

void CIsometricDlg::OnZoomOut() {
    m_dScale *= kZoomOutFactor;
    Repaint();
}

void CIsometricDlg::OnDefaultScale() {
    m_dScale = 1.0;
    Repaint();
}

void CIsometricDlg::OnSaveScale() {
    // The scale is written to theApp at the click, independently of OK.
    theApp.m_dIsometricScale = m_dScale;
}

void CIsometricDlg::OnTurnLeft() {
    m_angles.StepLeft();
    Repaint();
}

void CIsometricDlg::OnTurnRight() {
    m_angles.StepRight();
    Repaint();
}

void CIsometricDlg::OnCenter() {
    m_angles.Center();
    Repaint();
}

void CIsometricDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // The project is marked changed before the focus test, so pressing Enter in an edit marks it
    // too, even though nothing is stored.
    MarkActiveDocumentChanged();
    // Enter moves between the two inputs; only the OK button itself stores and closes.
    const int nFocus = GetDlgCtrlID(GetFocus());
    if (nFocus == IDOK) {
        // L goes back to metres, while the section spacing and the highlight choice are not
        // stored. With the focus on any other control, OnOK neither stores nor moves.
        theApp.m_dEmbCrestLengthY = m_dCrestLength / m_dLengthFactor;
        theApp.m_dEmbEndSlopeAngle = m_dEndSlopeAngle;
        EndDialog(IDOK);
    } else if (nFocus == kCrestLength) {
        GotoDlgCtrl(kEndSlopeAngle);
    } else if (nFocus == kEndSlopeAngle) {
        GotoDlgCtrl(kCrestLength);
    }
}

void CIsometricDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    // The whole client area is redrawn from the members on each paint.
    DrawIsometric(dc, width(), height());
}

void CIsometricDlg::DrawIsometric(CDC& dc, int nWidth, int nHeight) {
    const double dRefX = theApp.m_dRefX;
    const double dRefZ = theApp.m_dRefZ;
    const CIsometricProjection view(m_angles.m_dAngleX, m_angles.m_dAngleY, m_angles.m_dAngleZ,
                                    m_dScale, nWidth, nHeight, dRefX, dRefZ);
    // L and the spacing are taken back to metres because the projection and the layer coordinates
    // work in metres.
    const double L = m_dCrestLength / m_dLengthFactor;
    const double sp = m_dSectionSpacing / m_dLengthFactor;
    const double T = IsometricEndSlopeTangent(m_dEndSlopeAngle);
    const int n = CrestSectionCount(L, sp);

    const CFont small = SectionFont(dc, 8);
    const CFont large = SectionFont(dc, 12);
    const CPen thin(PS_SOLID, 1, kBlack);
    const CPen thick(PS_SOLID, 3, kBlack);
    // The old font, brush and pen are kept here so they can be selected back at the end.
    const CFont oldFont = dc.SelectObject(small);
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(thin);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkColor(kDialogGrey);

    // 1. The axes, 100 m long in the drawing's scale.
    const CPlanPoint o = view.Origin();
    // Axis labels are drawn without a background; the L label switches to opaque later.
    dc.SetBkMode(TRANSPARENT);
    // Each axis is a thick shaft from the origin to its tip, a thin three-point arrowhead and a
    // label.
    const auto axis = [&](double tx, double ty, const CPoint(&head)[3], int lx, int ly,
                          const char* sLabel) {
        dc.SelectObject(thick);
        dc.MoveTo(Pix(o.x), Pix(o.y));
        dc.LineTo(Pix(tx), Pix(ty));
        dc.SelectObject(thin);
        dc.Polyline(head, 3);
        dc.TextOut(lx, ly, sLabel);
    };
    // The Z tip lies 100 m above the origin on screen, so its y is 100 x m_dZc less than the
    // origin's.
    const double zTip = o.y - 100 * view.m_dZc;
    axis(o.x, zTip,
         {{Pix(o.x - 4), Pix(zTip + 8)}, {Pix(o.x), Pix(zTip)}, {Pix(o.x + 4), Pix(zTip + 8)}},
         Pix(o.x + 10), Pix(zTip + 5), "Z");
    // The X tip lies 100 x (m_dAx, -m_dAy) pixels from the origin, and the Y tip lies 100 x
    // (m_dBx, m_dBy) from it.
    const double xTx = o.x + 100 * view.m_dAx;
    const double xTy = o.y - 100 * view.m_dAy;
    axis(xTx, xTy,
         {{Pix(xTx + 8), Pix(xTy + 4)}, {Pix(xTx), Pix(xTy)}, {Pix(xTx + 8), Pix(xTy - 4)}},
         Pix(xTx), Pix(xTy - 15), "X");
    const double yTx = o.x + 100 * view.m_dBx;
    const double yTy = o.y + 100 * view.m_dBy;
    axis(yTx, yTy,
         {{Pix(yTx - 8), Pix(yTy + 4)}, {Pix(yTx), Pix(yTy)}, {Pix(yTx - 8), Pix(yTy - 4)}},
         Pix(yTx), Pix(yTy - 15), "Y");

    // 2. The layers, later ones over earlier ones.
    CIsoPen pen(dc, view);
    // Both counts are clamped so that the layer and point loops stay within the app's arrays.
    const int nLayers = std::clamp(m_nLayers, 0, kMaxEmbankLayers);
    CLayerOutline last;
    for (int k = 0; k < nLayers; ++k) {
        CLayerOutline layer{
            theApp.m_dEmbX1[k], theApp.m_dEmbZ1[k], theApp.m_dEmbX2[k], theApp.m_dEmbZ2[k], {}};
        const int np = std::clamp(m_nLayerPoints[k], 0, kEmbankPoints);
        double H = 0.0;
        for (int j = 0; j < np; ++j) {
            layer.m_points.push_back({theApp.m_dEmbXWork[k][j], theApp.m_dEmbZWork[k][j]});
            // H is the layer's greatest height above dRefZ, at least 0, and sets how many
            // end-slope sections fit.
            H = std::max(H, theApp.m_dEmbZWork[k][j] - dRefZ);
        }
        const int mk = EndSlopeSectionCount(H, T, sp);
        // A highlight of 0 gives every layer its coloured sections; otherwise only layer k + 1
        // gets them, while outlines are drawn for all layers.
        const bool bHighlighted = m_nHighlightLayer == 0 || m_nHighlightLayer == k + 1;
        const CPen colour = SlotPen(k);
        const auto endSections = [&](double side) {
            if (!bHighlighted || layer.m_points.empty())
                return;
            dc.SelectObject(colour);
            // The sections stand at sp, 2 sp and so on beyond the crest end, for i from 1 to mk -
            // 1.
            for (int i = 1; i < mk; ++i) {
                const double d = i * sp;
                pen.Section(EndSlopeSection(layer, dRefZ, T, d), side * (L / 2.0 + d));
            }
        };

        dc.SelectObject(thin);
        DrawEnd(pen, layer, L, -1.0, T, dRefZ);
        endSections(-1.0);
        if (bHighlighted) {
            dc.SelectObject(colour);
            // The n - 1 inner crest sections split L evenly: with L = 30 and n = 3 they stand at Y
            // = 5 and Y = -5.
            for (int i = 1; i < n; ++i)
                pen.Boundary(layer, L / 2.0 - i * L / n);
        }
        dc.SelectObject(thin);
        // The centre section and the lengthwise lines through the end points and every point are
        // drawn thin in black, over any coloured sections.
        pen.Boundary(layer, 0.0);
        pen.Line(layer.m_dX1, L / 2.0, layer.m_dZ1, layer.m_dX1, -L / 2.0, layer.m_dZ1);
        for (const CPlanPoint& p : layer.m_points)
            pen.Line(p.x, L / 2.0, p.y, p.x, -L / 2.0, p.y);
        pen.Line(layer.m_dX2, L / 2.0, layer.m_dZ2, layer.m_dX2, -L / 2.0, layer.m_dZ2);
        DrawEnd(pen, layer, L, 1.0, T, dRefZ);
        endSections(1.0);
        // last keeps the final layer for the dimension of L.
        last = std::move(layer);
    }

    // 3. The dimension of L at the highest point of the last layer.
    if (nLayers > 0 && !last.m_points.empty()) {
        // dTop starts at 0, so if no point lies above dRefZ the first point is used.
        std::size_t top = 0;
        double dTop = 0.0;
        for (std::size_t j = 0; j < last.m_points.size(); ++j) {
            if (last.m_points[j].y - dRefZ > dTop) {
                dTop = last.m_points[j].y - dRefZ;
                top = j;
            }
        }
        // The dimension hangs off the highest point, projected onto the centre section Y = 0.
        const CPlanPoint P = view.ToPixel(last.m_points[top].x, 0.0, last.m_points[top].y);
        const double bx = view.m_dBx;
        const double by = view.m_dBy;
        // P + a u + b v with u = (bx, by), v = (bx, -by).
        const auto at = [&](double a, double b) {
            // a steps along the projected Y axis per metre and b along its mirror image, so a =
            // ±L/2 marks the crest ends.
            return CPoint{Pix(P.x + a * bx + b * bx), Pix(P.y + a * by - b * by)};
        };
        const auto line = [&](CPoint from, CPoint to) {
            dc.MoveTo(from.x, from.y);
            dc.LineTo(to.x, to.y);
        };
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 0, 0)));
        dc.SelectObject(CBrush(RGB(255, 255, 255)));
        // Extension lines at both crest ends run from b = L/2 to 3L/2. The dimension line at b = L
        // overshoots them by L/4 on each side and gets a 3-pixel circle at each end.
        line(at(L / 2, L / 2), at(L / 2, 3 * L / 2));
        line(at(-L / 2, L / 2), at(-L / 2, 3 * L / 2));
        line(at(-3 * L / 4, L), at(3 * L / 4, L));
        for (const double a : {-L / 2, L / 2}) {
            const CPoint c = at(a, L);
            dc.Ellipse(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
        }
        dc.SelectObject(large);
        // An opaque background in the dialog grey blanks the lines behind the L label.
        dc.SetBkMode(OPAQUE);
        const CPoint label = at(-L / 4, 5 * L / 4);
        dc.TextOut(label.x, label.y, " L ");
    }

    // The original font, brush and pen are selected back so the device context leaves as it came.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
