/*
 * Provides the shared machinery of the section dialogs, whose drawing fills a fixed-size client
 * area with the controls placed on top of it. A derived dialog makes the drawing area, places its
 * controls from tables, and wires the scale buttons and menu items. It then calls OpenView to take
 * units, reference point, accuracy and section lines from the application, while painting and the
 * mouse come back through the area's callbacks. Scale, rotation, panel visibility, surcharge
 * diagrams and accuracy are dialog state that the handlers change before repainting.
 */
#include "app/gui/kit/CSectionRunDlg.h"

#include "app/core/ProjectModes.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CBirdEyeDlg.h"
#include "app/gui/kit/CColorSoilsEmbankDlg.h"
#include "app/gui/kit/CColorSoilsFoundDlg.h"
#include "app/gui/kit/CDefineAccuracyDlg.h"
#include "app/gui/kit/CHowPrintReportDlg.h"
#include "app/gui/kit/CModifyFoundSoilsDlg.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/PrintScreen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace section_run;

CSectionRunDlg::CSectionRunDlg(std::string sTemplateName, std::string sHelpTopic,
                               char cPrintScreenLetter, QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent),
      m_dScale(theApp.m_dSavedScale), m_cPrintScreenLetter(cPrintScreenLetter) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    QFont dialogFont("Arial");
    dialogFont.setPointSize(8);
    setFont(dialogFont);
}

CDrawingArea* CSectionRunDlg::MakeDrawingArea(int nWidth, int nHeight) {
    m_pDrawing = new CDrawingArea(this);
    m_pDrawing->setFixedSize(nWidth, nHeight);
    m_pDrawing->setMouseTracking(true);
    // The three callbacks route painting, mouse moves and left-button releases back to this
    // dialog's handlers.
    m_pDrawing->m_paint = [this](CDC& dc) { OnPaint(dc); };
    m_pDrawing->m_mouseMove = [this](int x, int y) { OnMouseMove(x, y); };
    m_pDrawing->m_leftButtonUp = [this](int x, int y) { OnLButtonUp(x, y); };
    // The area keeps its size: the mouse and the captures read it from here.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pDrawing);
    // A dialog box with a modal frame: neither resized nor maximised, so that the drawing always
    // fills the client area under the menu bar and the controls keep their places on it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    return m_pDrawing;
}

void CSectionRunDlg::WireScaleButtons() {
    OnClicked(kZoomIn, &CSectionRunDlg::OnZoomIn);
    OnClicked(kZoomOut, &CSectionRunDlg::OnZoomOut);
    OnClicked(kDefaultScale, &CSectionRunDlg::OnDefaultScale);
    OnClicked(kSaveScale, &CSectionRunDlg::OnSaveScale);
    OnClicked(kBackToSavedScale, &CSectionRunDlg::OnBackToSavedScale);
    OnClicked(kTruncate, &CSectionRunDlg::OnTruncate);
    OnClicked(kPanelsOnOff, &CSectionRunDlg::OnPanelsOnOff);
}

void CSectionRunDlg::PlaceControls(std::span<const CControlPlace> rows, bool bPanel) {
    for (const CControlPlace& row : rows) {
        const QString sText = QString::fromUtf8(row.pszText);
        QWidget* pControl = nullptr;
        switch (row.eKind) {
        case CControlKind::Frame:
        case CControlKind::Box:
        case CControlKind::Line: {
            auto* pFrame = AddControl<QFrame>(row.nId);
            pFrame->setFrameStyle(row.eKind == CControlKind::Frame ? QFrame::Panel | QFrame::Sunken
                                  : row.eKind == CControlKind::Box
                                      ? QFrame::Box | QFrame::Plain
                                      : QFrame::HLine | QFrame::Sunken);
            // The panels are solid grey, so that their texts and boxes stay readable over the
            // drawing; the controls on them paint no background of their own.
            pFrame->setAutoFillBackground(row.eKind == CControlKind::Frame);
            pControl = pFrame;
            break;
        }
        case CControlKind::Text:
        case CControlKind::TextTop:
        case CControlKind::Centred:
        case CControlKind::RightAligned: {
            // A text on several lines keeps its closing colon beside its last word.
            const bool bWrapped = row.h > 8;
            auto* pLabel = AddControl<QLabel>(
                row.nId,
                bWrapped ? QString(sText).replace(" :", QStringLiteral("\u00a0:")) : sText);
            pLabel->setWordWrap(bWrapped);
            pLabel->setAlignment(row.eKind == CControlKind::TextTop   ? Qt::AlignLeft | Qt::AlignTop
                                 : row.eKind == CControlKind::Centred ? Qt::AlignCenter
                                 : row.eKind == CControlKind::RightAligned
                                     ? Qt::AlignRight | Qt::AlignVCenter
                                     : Qt::AlignLeft | Qt::AlignVCenter);
            pControl = pLabel;
            break;
        }
        case CControlKind::Edit:
            pControl = AddControl<QLineEdit>(row.nId);
            break;
        case CControlKind::Button:
        case CControlKind::PushCheck: {
            auto* pButton = AddControl<QPushButton>(row.nId, sText);
            pButton->setCheckable(row.eKind == CControlKind::PushCheck);
            pControl = pButton;
            break;
        }
        case CControlKind::Check:
            pControl = AddControl<QCheckBox>(row.nId, sText);
            break;
        }
        // The table's dialog-unit coordinates are turned into pixels. Place then parents the
        // control to the drawing area, so the control sits over the drawing.
        Place(pControl, FromDialogUnits(row.l, row.t, row.w, row.h));
        // The panel toggle is never collected, so hiding the panels leaves it visible to bring
        // them back.
        if (bPanel && row.nId != kPanelsOnOff) {
            m_panelControls.push_back(row.nId);
        }
    }
}

void CSectionRunDlg::Place(QWidget* pControl, const QRect& pixels) {
    pControl->setParent(m_pDrawing);
    pControl->setGeometry(pixels);
}

void CSectionRunDlg::AddPanelControls(std::span<const int> ids) {
    // This is for panel controls not placed through PlaceControls; OnPanelsOnOff hides and shows
    // them with the rest.
    m_panelControls.insert(m_panelControls.end(), ids.begin(), ids.end());
}

void CSectionRunDlg::SetSectionEditGroups(std::vector<int> xGroup, std::vector<int> yGroup) {
    // Each group needs at least two ids, because EnableSectionEdits reads entries 0 and 1 of both
    // groups.
    m_sectionXGroup = std::move(xGroup);
    m_sectionYGroup = std::move(yGroup);
}

void CSectionRunDlg::EnableSectionEdits() {
    // Visibility comes first: the X group shows only when the view is rotated, and the Y group
    // only when it is not.
    ShowSectionEdits();
    const int nType = theApp.m_nGeometryType;
    // For an unknown geometry these three edits keep their current enabled state. Only the second
    // Y edit is set in every case, and it is enabled just for footings.
    if (IsKnownGeometry(nType)) {
        for (QWidget* pControl : {GetDlgItem(m_sectionXGroup[0]), GetDlgItem(m_sectionXGroup[1]),
                                  GetDlgItem(m_sectionYGroup[0])}) {
            pControl->setEnabled(nType != kGeometry2D);
        }
    }
    GetDlgItem(m_sectionYGroup[1])->setEnabled(IsFootingGeometry(nType));
}

void CSectionRunDlg::OpenView(const CViewLine& xzMetres, const CViewLine& yzMetres,
                              double dSectionXMetres, double dSectionYMetres) {
    // The units and reference point are copied, so a later change in the application reaches the
    // dialog only at the next OpenView.
    m_nUnits = theApp.m_nUnits;
    SetUnitFactors(m_units, m_nUnits);
    m_dRefX = theApp.m_dRefX;
    m_dRefZ = theApp.m_dRefZ;
    // The slider positions become accuracy values here, and again after the accuracy dialog
    // closes.
    m_accuracy = AccuracyFromSliders(theApp.m_nAccuracy);
    m_view = CSectionViewState(m_units.m_dLengthFactor, xzMetres, yzMetres, dSectionXMetres,
                               dSectionYMetres);
}

CSectionView CSectionRunDlg::View() const {
    // The view is built fresh on each call from the current size, scale, reference point, rotation
    // and section position in metres.
    return {m_nClientWidth,
            m_nClientHeight,
            m_dScale,
            m_dRefX,
            m_dRefZ,
            m_view.m_bRotated,
            m_view.Metres(m_view.m_dSectionX)};
}

void CSectionRunDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kReadoutX, m_sReadoutX);
    DDX_Text(dx, kReadoutZ, m_sReadoutZ);
    // m_bHidePanel is 1 while the toggle is checked, and that hides the panels.
    DDX_Check(dx, kPanelsOnOff, m_bHidePanel);
}

void CSectionRunDlg::ShowSectionEdits() {
    const bool bShown = m_bHidePanel == 0;
    for (int nId : m_sectionXGroup) {
        GetDlgItem(nId)->setVisible(bShown && m_view.m_bRotated);
    }
    for (int nId : m_sectionYGroup) {
        GetDlgItem(nId)->setVisible(bShown && !m_view.m_bRotated);
    }
}

void CSectionRunDlg::AddMenuItem(QMenuBar& bar, const char* pszPopup, const char* pszText, int nId,
                                 std::function<void()> handler) {
    const QString sPopup = QString::fromUtf8(pszPopup);
    // The reference into m_popups lets the first item of a popup create its menu and store it in
    // one step; later items with the same popup name join that menu.
    QMenu*& pMenu = m_popups[sPopup];
    if (!pMenu) {
        pMenu = bar.addMenu(sPopup);
        // Each popup refreshes its items through OnInitMenuPopup just before it opens.
        connect(pMenu, &QMenu::aboutToShow, this, [this] { OnInitMenuPopup(); });
    }
    // A null text adds only a separator; nId and handler are then ignored.
    if (!pszText) {
        pMenu->addSeparator();
        return;
    }
    QAction* pAction = pMenu->addAction(QString::fromUtf8(pszText));
    // The id is kept both as the action's object name and in m_menuItems under nId.
    pAction->setObjectName(QString::number(nId));
    m_menuItems[nId] = pAction;
    if (handler) {
        connect(pAction, &QAction::triggered, this, handler);
    } else {
        // An item without a handler is still shown, but disabled.
        pAction->setEnabled(false);
    }
}

void CSectionRunDlg::UpdateSurchargeItems() {
    const bool bEmbankment = !IsFootingGeometry(theApp.m_nGeometryType);
    QAction* pProportionate = MenuItem(kSurchargeProportionate);
    // Each representation can be switched on only while the other is off, and neither can for a
    // footing geometry. For example, while uniform is on, the proportionate item is greyed.
    pProportionate->setEnabled(m_bSurchargeUniform == 0 && bEmbankment);
    pProportionate->setChecked(m_bSurchargeProportionate == 1);
    QAction* pUniform = MenuItem(kSurchargeUniform);
    pUniform->setEnabled(m_bSurchargeProportionate == 0 && bEmbankment);
    pUniform->setChecked(m_bSurchargeUniform == 1);
}

// Both items become checkable, and the two callbacks the diagram is taken with are stored.
// UpdateSurchargeDiagram calls both callbacks, so this wiring must come before either item is
// used.
void CSectionRunDlg::WireSurchargeItems(CSurchargeFault pFault, CSurchargeSampling pSampling) {
    MenuItem(kSurchargeProportionate)->setCheckable(true);
    MenuItem(kSurchargeUniform)->setCheckable(true);
    m_pSurchargeFault = pFault;
    m_pSurchargeSampling = pSampling;
}

void CSectionRunDlg::OnSurchargeProportionate() {
    // The flag flips before the diagram is taken, and a refusal in UpdateSurchargeDiagram turns
    // both flags off again.
    m_bSurchargeProportionate = m_bSurchargeProportionate == 1 ? 0 : 1;
    UpdateSurchargeDiagram();
}

void CSectionRunDlg::OnSurchargeUniform() {
    m_bSurchargeUniform = m_bSurchargeUniform == 1 ? 0 : 1;
    UpdateSurchargeDiagram();
}

// A project the diagram cannot be taken from, or a diagram that gave up (Error No.2153), is
// refused with its message and both representations go off: such a diagram is not shown.
void CSectionRunDlg::UpdateSurchargeDiagram() {
    if (!UpdateData(true)) {
        return;
    }
    // The section position goes to both callbacks in metres, whatever units the view displays.
    const double dSectionX = m_view.Metres(m_view.m_dSectionX);
    if (const auto fault = m_pSurchargeFault(theApp, m_dRefZ, dSectionX)) {
        m_bSurchargeProportionate = m_bSurchargeUniform = 0;
        ShowPolicingMessage(*fault, this);
        return;
    }
    // The sampling takes the rotation, so the diagram kept in m_surcharge for painting matches the
    // direction currently drawn.
    m_surcharge = m_pSurchargeSampling(theApp, m_view.m_bRotated, m_dRefZ, dSectionX);
    if (m_surcharge.message) {
        m_bSurchargeProportionate = m_bSurchargeUniform = 0;
        ShowPolicingMessage(*m_surcharge.message, this);
    }
    // The repaint runs after a sampling message too, so the switched-off diagram disappears.
    Repaint();
}

// Within 5 pixels of the drawing's edge the readouts are blank under the arrow cursor. Only the
// readouts change here: reading the edits on every move would complain about a field the user is
// still typing ("-", "1e").
void CSectionRunDlg::OnMouseMove(int x, int y) {
    const CSectionMapping map = View().Mapping();
    // Example: in an area 600 pixels wide, x from 6 to 594 gives readouts, while 0 to 5 and 595 to
    // 599 blank them.
    if (x > 5 && x < map.m_nWidth - 5 && y > 5 && y < map.m_nHeight - 5) {
        m_pDrawing->setCursor(Qt::CrossCursor);
        // The mapping gives metres, and the length factor turns them into display units.
        const double f = m_units.m_dLengthFactor;
        m_sReadoutX = CursorReadout(m_view.HorizontalAxis(), map.SectionX(x) * f, m_nUnits);
        m_sReadoutZ = CursorReadout("Z", map.SectionZ(y) * f, m_nUnits);
    } else {
        m_pDrawing->setCursor(Qt::ArrowCursor);
        m_sReadoutX = m_sReadoutZ = " ";
    }
    // Only the two readout controls are written; no data exchange runs.
    SetControlText(GetDlgItem(kReadoutX), QString::fromStdString(m_sReadoutX));
    SetControlText(GetDlgItem(kReadoutZ), QString::fromStdString(m_sReadoutZ));
}

void CSectionRunDlg::Repaint() {
    // update() schedules a paint of the drawing area, which reaches OnPaint through the callback
    // set in MakeDrawingArea.
    m_pDrawing->update();
}

void CSectionRunDlg::RedrawOnEdit() {
    // A failed read leaves the drawing as it is.
    if (!UpdateData(true)) {
        return;
    }
    Repaint();
}

void CSectionRunDlg::OnZoomIn() {
    // Each zoom multiplies the current scale, so two zoom-ins apply kZoomInFactor twice.
    m_dScale *= kZoomInFactor;
    Repaint();
}

void CSectionRunDlg::OnZoomOut() {
    m_dScale *= kZoomOutFactor;
    Repaint();
}

void CSectionRunDlg::OnDefaultScale() {
    m_dScale = 1.0;
    Repaint();
}

void CSectionRunDlg::OnSaveScale() {
    // The scale is stored in the application, so later section dialogs start from it and
    // OnBackToSavedScale returns to it. Nothing is repainted, because the view is unchanged.
    theApp.m_dSavedScale = m_dScale;
}

void CSectionRunDlg::OnBackToSavedScale() {
    m_dScale = theApp.m_dSavedScale;
    Repaint();
}

// The drawing area is the client area below the menu bar, and of a fixed size: the size its
// paints draw on.
void CSectionRunDlg::OnCaptureToBitmapFile() {
    CaptureToBitmapFile(*m_pDrawing, m_pDrawing->width(), m_pDrawing->height());
}

void CSectionRunDlg::OnPrintScreen() {
    PrintScreen(*m_pDrawing, m_cPrintScreenLetter, m_pDrawing->width(), m_pDrawing->height());
}

void CSectionRunDlg::OnPrintReport() {
    CHowPrintReportDlg notice(this);
    notice.DoModal();
}

// The colour dialogs are windows of their own, as every opener makes them.
void CSectionRunDlg::OnColorsFoundation() {
    CColorSoilsFoundDlg colors;
    colors.DoModal();
    // The direction of the exchange follows m_bColoursReadFields: true reads the fields, false
    // writes them to the screen.
    UpdateData(m_bColoursReadFields);
    Repaint();
}

void CSectionRunDlg::OnColorsEmbankment() {
    CColorSoilsEmbankDlg colors;
    colors.DoModal();
    UpdateData(m_bColoursReadFields);
    Repaint();
}

void CSectionRunDlg::OnBirdseyeView() {
    // A failed read cancels the plan view.
    if (!UpdateData(true)) {
        return;
    }
    const CViewLine nodes = BirdseyeNodes();
    // BirdseyeNodes gives the node range along the drawn section, and PlanLine turns it into plan
    // ends and node counts.
    const CPlanLine line = m_view.PlanLine(nodes.dFrom, nodes.dTo, nodes.nNodes);
    // The plan view is a window of its own, as the program's other openers make it.
    CBirdEyeDlg plan;
    // 1 tells the plan that the node line runs in the rotated direction, and 0 that it runs in the
    // unrotated one.
    plan.m_nNodeLineDir = m_view.m_bRotated ? 1 : 0;
    plan.m_dSectionLineX = m_view.Metres(m_view.m_dSectionX);
    plan.m_dSectionLineY = m_view.Metres(m_view.m_dSectionY);
    plan.m_dNodeXFrom = line.dXFrom;
    plan.m_dNodeXTo = line.dXTo;
    plan.m_dNodeYFrom = line.dYFrom;
    plan.m_dNodeYTo = line.dYTo;
    plan.m_nNodesX = line.nNodesX;
    plan.m_nNodesY = line.nNodesY;
    plan.DoModal();
}

void CSectionRunDlg::SetPvdCaption(const char* pszCaption) {
    // Example: with m_bCalcPvd equal to 1 the caption ends in " -- With PVD's"; any other value
    // gives " -- No PVD's".
    setWindowTitle(QString::fromLatin1(pszCaption) +
                   (theApp.m_bCalcPvd == 1 ? " -- With PVD's" : " -- No PVD's"));
}

void CSectionRunDlg::ModifyInfo(int nOpenedFrom) {
    CModifyFoundSoilsDlg manager(this);
    manager.m_nOpenedFrom = nOpenedFrom;
    manager.DoModal();
    // The caption is rebuilt after the manager closes because the manager's OK can store a new PVD
    // choice; the base text is always this fixed one.
    SetPvdCaption("Define Scope of Consolidating Settlement Analysis and Run");
}

void CSectionRunDlg::OnDefineAccuracy() {
    CDefineAccuracyDlg accuracy(this);
    accuracy.DoModal();
    // The positions are taken again even after Cancel, which leaves them as they were.
    // AccuracyTaken and the run-results rule then see the current accuracy.
    m_accuracy = AccuracyFromSliders(theApp.m_nAccuracy);
    AccuracyTaken();
    if (m_pResults)
        m_pResults->Check();
}

void CSectionRunDlg::OnRotate() {
    if (!UpdateData(true)) {
        return;
    }
    // Rotation comes first, so ViewTurned and the section edits both see the new direction.
    m_view.Rotate();
    ViewTurned();
    ShowSectionEdits();
    // Each surcharge diagram is sampled for one direction, so both are switched off when the view
    // turns.
    m_bSurchargeProportionate = m_bSurchargeUniform = 0;
    UpdateData(false);
    // m_pResults exists only after KeepRunResults, and its Check sees the rotated view.
    if (m_pResults)
        m_pResults->Check();
    Repaint();
}

void CSectionRunDlg::KeepRunResults(std::function<bool()> matches,
                                    std::function<void(bool bShown)> show,
                                    std::initializer_list<int> inputEdits) {
    // The rule is parented to this dialog, and each listed edit is handed to its Watch. Check is
    // also called after rotation and after the accuracy dialog.
    m_pResults = new CRunResultsRule(this, std::move(matches), std::move(show));
    for (const int nId : inputEdits)
        m_pResults->Watch(GetDlgItem(nId));
}

void CSectionRunDlg::OnPanelsOnOff() {
    if (!UpdateData(true)) {
        return;
    }
    const bool bShown = m_bHidePanel == 0;
    // Only the collected panel controls change here; the section edits follow ShowSectionEdits,
    // which also takes the rotation into account.
    for (int nId : m_panelControls) {
        GetDlgItem(nId)->setVisible(bShown);
    }
    ShowSectionEdits();
    // PanelsShown receives the new state after the common controls have changed.
    PanelsShown(bShown);
    UpdateData(false);
    Repaint();
}

void CSectionRunDlg::OnTruncate() {
    if (!UpdateData(true)) {
        return;
    }
    // Each field that TruncatedFields points at is rounded in place to kCoordinateDecimals, then
    // written back to the screen.
    for (double* pValue : TruncatedFields()) {
        *pValue = CVeldoApp::RoundToDecimals(*pValue, kCoordinateDecimals);
    }
    UpdateData(false);
}
