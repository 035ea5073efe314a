/*
 * Builds and runs the accuracy dialog. The constructor copies the four stored slider positions and
 * lays out the sliders, read-only boxes and buttons. OnInitDialog sets the unit texts and puts the
 * positions on the sliders. After that, each slider move reads all four sliders back, refreshes
 * the three percentages and the dZ box, and writes them to the screen. DEFAULT resets the sliders
 * and boxes without going through a slider move, and only OnOK copies the positions back into the
 * application.
 */
#include "app/gui/kit/CDefineAccuracyDlg.h"

#include "app/core/AccuracySliders.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowEquation1Dlg.h"
#include "app/gui/kit/CShowEquation2Dlg.h"
#include "platform/ReadOnlyEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The first three sliders drive the boxes of kPercentIds in the same order; the fourth slider
// drives the dZ box.
constexpr int kSliderIds[4] = {1069, 1070, 1071, 1075};
constexpr int kPercentIds[3] = {1072, 1073, 1074};
constexpr int kSubLayerDZ = 1125;
constexpr int kUnitLabel = 1021;
constexpr int kLeftDZ = 1022;
constexpr int kRightDZ = 1025;
constexpr int kDefault = 1004;
constexpr int kShowEquations = 1388;
constexpr int kShowEquation = 1389;
// Only the dZ slider has a non-zero default, which matches the {0, 0, 0} that OnDefault writes to
// the percentage boxes.
constexpr int kDefaultPositions[4] = {0, 0, 0, 91};

// dZ of a slider position in display units, to 2 decimals.
double SubLayerDZ(int nPosition, double dLengthFactor) {
    // The rounding comes after the unit factor, so the box shows two decimals in whichever units
    // are in use.
    return CVeldoApp::RoundToDecimals(SubLayerThickness(nPosition) * dLengthFactor, 2);
}

} // namespace

CDefineAccuracyDlg::CDefineAccuracyDlg(QWidget* pParent)
    : CDialog("IDD_DEFINE_ACCURACY", "::/Accuracy.htm", pParent) {
    for (int i = 0; i < 4; ++i) {
        // The positions are copied before OnInitDialog needs them, so Cancel leaves
        // theApp.m_nAccuracy exactly as it was.
        m_nSliderPos[i] = theApp.m_nAccuracy[i];
    }
    setWindowTitle("Define Accuracy of Numerical Integration");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel("In Stress Calculations :", this), 0, 0, 1, 4);
    const char* titles[3] = {"Increments in the X direction", "Increments in the Y direction",
                             "Integration stops when d\u03c3 is less than :"};
    for (int i = 0; i < 3; ++i) {
        const int nRow = 1 + 2 * i;
        pGrid->addWidget(new QLabel(titles[i], this), nRow, 0, 1, 4);
        // The first two rows run from 0% to 100%. The third row's ends are tolerance exponents,
        // yet its box still shows the slider position as a percentage.
        pGrid->addWidget(new QLabel(i == 2 ? "10\u207b\u2076  Least" : "0%", this), nRow + 1, 0);
        pGrid->addWidget(AddControl<QSlider>(kSliderIds[i], Qt::Horizontal), nRow + 1, 1);
        pGrid->addWidget(new QLabel(i == 2 ? "Most  10\u207b\u00b9\u00b3" : "100%", this), nRow + 1,
                         2);
        auto* pPercent = AddControl<QLineEdit>(kPercentIds[i]);
        // The percentages only mirror the sliders, so their boxes take no typing.
        SetReadOnly(pPercent);
        pPercent->setMaximumWidth(50);
        pGrid->addWidget(pPercent, nRow + 1, 3);
        pGrid->addWidget(new QLabel("%", this), nRow + 1, 4);
    }
    pGrid->addWidget(new QLabel("\"Least\" numerical Accuracy ( Useful when point of interest is "
                                "at some distance from base of embankment )\n\"Most\" numerical "
                                "Accuracy ( Recommended when point of interest is near base of "
                                "embankment )",
                                this),
                     7, 0, 1, 5);
    pGrid->addWidget(new QLabel("In ultimate consolidation analysis, Veldo divides consolidating "
                                "layers into sublayers, each has a preset max(dZ) value:",
                                this),
                     8, 0, 1, 5);
    pGrid->addWidget(new QLabel("Thickness of sublayer, dZ, is limited to :", this), 9, 0, 1, 4);
    pGrid->addWidget(AddControl<QLabel>(kLeftDZ, QString()), 10, 0);
    pGrid->addWidget(AddControl<QSlider>(kSliderIds[3], Qt::Horizontal), 10, 1);
    pGrid->addWidget(AddControl<QLabel>(kRightDZ, QString()), 10, 2);
    // dZ follows the slider alone: the box shows it and takes no typing.
    auto* pDZ = AddControl<QLineEdit>(kSubLayerDZ);
    SetReadOnly(pDZ);
    // Wide enough for the unrounded thickness DEFAULT shows in feet, 3.28084, and the 32.8 ft of
    // the thickest sub-layer.
    pDZ->setMaximumWidth(std::max(50, pDZ->fontMetrics().horizontalAdvance("32.80840") + 12));
    pGrid->addWidget(pDZ, 10, 3);
    pGrid->addWidget(AddControl<QLabel>(kUnitLabel, QString()), 10, 4);
    pGrid->addWidget(new QLabel("Veldo uses dZ or layer thickness, whichever is smaller.\n"
                                "\u2022 The words \"Least\" and \"Most\" relate to preset "
                                "integration increments in Veldo.\n"
                                "\u2022 Least accurate is a relative term.\n"
                                "\u2022 Veldo runs fastest in Least accurate mode.\n"
                                "\u2022 Veldo runs fastest when dZ is large.",
                                this),
                     11, 0, 1, 5);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kDefault, "&DEFAULT"));
    pButtons->addWidget(AddControl<QPushButton>(kShowEquations, "Show\nEquations"));
    pButtons->addWidget(AddControl<QPushButton>(kShowEquation, "Show\nEquation"));
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(AddDialogIdLabel());

    for (int nId : kSliderIds) {
        auto* pSlider = GetDlgItem<QSlider>(nId);
        // Every slider spans 0 to 100, so a position copied into m_nPercentShown reads directly as
        // a percentage.
        pSlider->setRange(0, 100);
        // A move of any slider refreshes every box, because OnSliderMoved reads all four sliders
        // again.
        connect(pSlider, &QSlider::valueChanged, this, [this] { OnSliderMoved(); });
    }
    OnClicked(kDefault, &CDefineAccuracyDlg::OnDefault);
    OnClicked(kShowEquations, &CDefineAccuracyDlg::OnShowEquations);
    OnClicked(kShowEquation, &CDefineAccuracyDlg::OnShowEquation);
}

void CDefineAccuracyDlg::DoDataExchange(CDataExchange& dx) {
    for (int i = 0; i < 3; ++i) {
        DDX_Text(dx, kPercentIds[i], m_nPercentShown[i]);
    }
    DDX_Text(dx, kSubLayerDZ, m_dSubLayerDZ);
    DDX_Text(dx, kUnitLabel, m_sUnitLabel);
    DDX_Text(dx, kLeftDZ, m_sLeftDZ);
    DDX_Text(dx, kRightDZ, m_sRightDZ);
}

bool CDefineAccuracyDlg::OnInitDialog() {
    // The length factor set here converts the sub-layer thickness for the dZ box, both now and on
    // every later slider move.
    SetUnitFactors(m_units, theApp.m_nUnits);
    // Units code 0 is SI; every other code takes the English ends of the dZ slider.
    const bool bSi = theApp.m_nUnits == 0;
    m_sUnitLabel = ScreenLengthLabel(theApp.m_nUnits);
    // The ends of the slider, 10 m and 0.1 m, as the English scale rounds them.
    const std::string sUnit(UnitWord(EUnit::Length, theApp.m_nUnits));
    m_sLeftDZ = (bSi ? "10.0 " : "32.8 ") + sUnit;
    m_sRightDZ = (bSi ? "0.1 " : "0.3 ") + sUnit;
    for (int i = 0; i < 4; ++i) {
        // Signals are blocked while the positions go on. Otherwise setting slider 0 would run
        // OnSliderMoved, and its ReadSliders would copy the still-unset sliders 1 to 3 over
        // m_nSliderPos before they were applied.
        QSignalBlocker block(GetDlgItem<QSlider>(kSliderIds[i]));
        GetDlgItem<QSlider>(kSliderIds[i])->setValue(m_nSliderPos[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_nPercentShown[i] = m_nSliderPos[i];
    }
    m_dSubLayerDZ = SubLayerDZ(m_nSliderPos[3], m_units.m_dLengthFactor);
    CDialog::OnInitDialog();
    return true;
}

void CDefineAccuracyDlg::ReadSliders() {
    for (int i = 0; i < 4; ++i) {
        m_nSliderPos[i] = GetDlgItem<QSlider>(kSliderIds[i])->value();
    }
}

void CDefineAccuracyDlg::OnSliderMoved() {
    // All four positions are read back, whichever slider moved. UpdateData(false) then writes the
    // percentages and dZ to their boxes.
    ReadSliders();
    for (int i = 0; i < 3; ++i) {
        m_nPercentShown[i] = m_nSliderPos[i];
    }
    m_dSubLayerDZ = SubLayerDZ(m_nSliderPos[3], m_units.m_dLengthFactor);
    UpdateData(false);
}

void CDefineAccuracyDlg::OnDefault() {
    for (int i = 0; i < 4; ++i) {
        // Blocked signals keep OnSliderMoved from running. m_nSliderPos therefore keeps its old
        // values until OnOK reads the sliders, and the dZ box keeps the unrounded value set below.
        QSignalBlocker block(GetDlgItem<QSlider>(kSliderIds[i]));
        GetDlgItem<QSlider>(kSliderIds[i])->setValue(kDefaultPositions[i]);
    }
    m_nPercentShown = {0, 0, 0};
    // Unlike a slider move, DEFAULT shows the thickness unrounded.
    m_dSubLayerDZ = SubLayerThickness(kDefaultPositions[3]) * m_units.m_dLengthFactor;
    UpdateData(false);
}

void CDefineAccuracyDlg::OnShowEquations() {
    // Each equation notice is modal, and the accuracy dialog waits until it is closed.
    CShowEquation1Dlg notice;
    notice.DoModal();
}

void CDefineAccuracyDlg::OnShowEquation() {
    CShowEquation2Dlg notice;
    notice.DoModal();
}

void CDefineAccuracyDlg::OnOK() {
    // The sliders are read again here because m_nSliderPos is not updated by DEFAULT.
    ReadSliders();
    for (int i = 0; i < 4; ++i) {
        theApp.m_nAccuracy[i] = m_nSliderPos[i];
    }
    EndDialog(IDOK);
}
