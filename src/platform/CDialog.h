#pragma once
// CDialog: the base of every dialog of the program.
//
// Every control carries its numeric id as its objectName, so code and tests find it with
// GetDlgItem(id). The base gives each dialog its resource label (shown in static 1154 unless
// the project hides the labels), its background and static-text colours, its help topic (F1),
// data exchange between members and controls, and the Enter/Escape routing of a dialog box:
// Enter presses the focused push button or else calls OnOK (which may look at GetFocus()),
// Escape and the close box call OnCancel. Push buttons are never auto-default. A button's Alt
// key presses it as a click does: the button takes the focus, so that the field left is read
// (and a data table's cell being typed into stores its text) before the button acts, and OnOK
// finds the focus on OK; a field that refuses as it is left stops the button. An Alt key that no
// button or label takes types nothing, and a greyed button's Alt key does nothing at all
// (KeyboardRules.h). Enter in a cell being typed into only stores its text.
// Before OnOK runs, every data table of the dialog is checked for a cell that holds no number
// (TablesHoldNumbers), so that OnOK reads only numbers. As the dialog opens, its focus is drawn
// and the box that has it is selected.
//
// A dialog is written like this (CModifyUnitsDlg is the smallest real one):
//
//   // CModifyUnitsDlg.h
//   class CModifyUnitsDlg : public CDialog {
//   public:
//       explicit CModifyUnitsDlg(QWidget* pParent = nullptr);
//       int m_nUnits; // members a caller may read or set before DoModal
//   protected:
//       void DoDataExchange(CDataExchange& dx) override;
//       void OnOK() override;
//   private:
//       void OnSiUnits();
//   };
//
//   // CModifyUnitsDlg.cpp
//   namespace {
//   constexpr int kSiUnits = 1010; // control ids as named constants, in the dialog's own file
//   constexpr int kEnglishUnits = 1011;
//   } // namespace
//
//   CModifyUnitsDlg::CModifyUnitsDlg(QWidget* pParent)
//       : CDialog("IDD_MODIFY_UNITS", "::/Units.htm", pParent),
//         m_nUnits(theApp.m_nUnits) {  // members are filled here, and only here
//       setWindowTitle("Setup Units");
//       SetDialogColors(kDialogGrey);
//       EnableContextHelp();
//       ... AddControl<QRadioButton>(kSiUnits, "SI Units"), AddControl<QPushButton>(IDOK, "&OK")
//       ... laid out with Qt layouts, AddDialogIdLabel() among them ...
//       OnClicked(kSiUnits, &CModifyUnitsDlg::OnSiUnits); // the message map
//   }
//   void CModifyUnitsDlg::DoDataExchange(CDataExchange& dx) { DDX_Radio(dx, kSiUnits, m_nUnits); }
//   void CModifyUnitsDlg::OnOK() {
//       if (!UpdateData(true)) return; // a refused field keeps the dialog open
//       theApp.m_nUnits = m_nUnits;
//       EndDialog(IDOK);
//   }
//
// OnInitDialog, where a dialog needs one, keeps one order: members that depend on the state at
// opening, then CDialog::OnInitDialog() (controls filled, label 1154 by the program's rule),
// then the states of controls (enabled, shown, focused). Where a dialog has more than a handful
// of like controls, one table of id, caption and member drives their construction, exchange
// and enabling (CPrintSelectComplexDlg).
//
// Callers construct the dialog on their stack, set its members and call DoModal(); a dialog
// that changed the project on IDOK calls MarkActiveDocumentChanged().
//
// What a dialog of the program includes, besides this file:
//   app/gui/kit/CPolicingDlg.h        ShowPolicingMessage(CCheckMessage) for numbered messages
//   app/gui/kit/CWarningDlg.h         the continue-or-return warning box
//   app/gui/kit/DialogRunInterface.h  CDialogRunInterface: a run's progress, questions, messages
//   app/gui/kit/NoticeDlg.h           the base of the information notices
//   app/gui/kit/CommonDialogs.h       file and colour dialogs
//   app/gui/kit/ProjectChanged.h      MarkActiveDocumentChanged()
//   platform/MessageBox.h             AfxMessageBox, the plain message box
//   <subsystem>/core/<Subsystem>Messages.h  the subsystem's numbered messages as CCheckMessage
// Tests of dialogs use tests/support/ProjectDialogTest.h (scripted modals, service doubles, a
// fresh project) and ShellTestSupport.h (answers to message boxes and file dialogs).

#include "platform/Colors.h"
#include "platform/DataExchange.h"

#include <QAbstractButton>
#include <QDialog>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

class CDatatbl5;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int kDialogIdLabel = 1154;

// Whether the resource labels (static 1154) of the dialogs are hidden. The program installs its
// rule at start-up; without one they show.
void SetDialogIdLabelRule(std::function<bool()> isHidden);
bool DialogIdLabelsHidden();

// The control with that id inside the dialog (nullptr when there is none). The controls of a
// dialog nested in it, such as a page of a property sheet, are not its own.
QWidget* GetDlgItem(const QWidget& dialog, int nId);
template <class T> T* GetDlgItem(const QWidget& dialog, int nId) {
    return qobject_cast<T*>(GetDlgItem(dialog, nId));
}
// The id of a control (0 when it has none).
int GetDlgCtrlID(const QWidget* pControl);
// The control that has the keyboard focus.
QWidget* GetFocus();
// The id of the control of the dialog that holds the keyboard focus, also when the focus is on a
// window inside the control (the cell view of a data table, a cell being edited); 0 when the
// focus is on none of its controls.
int GetFocusedDlgCtrlID(const QWidget& dialog);
// Draws the focus of a window about to show as soon as it has one, as after a key, and selects
// the text of the box it goes to; unless a click gave it. Every dialog does so; a window that is
// no dialog of the program (a message box) asks for it.
void DrawFirstFocus(QWidget& window);

class CDialog : public QDialog {
    Q_OBJECT
public:
    // sTemplateName is the resource label ("IDD_POLICING"), which names the dialog to the modal
    // runner and is the text of label 1154; sHelpTopic is "::/Topic.htm" or empty for none.
    CDialog(std::string sTemplateName, std::string sHelpTopic, QWidget* pParent = nullptr);

    // Initialises the dialog, runs it modally and returns IDOK, IDCANCEL or the EndDialog code.
    int DoModal();
    void EndDialog(int nResult);
    // Moves members to controls (false) or controls to members (true). Stops at the first
    // control that does not convert, after telling the user and focusing it; returns false then.
    bool UpdateData(bool bSaveAndValidate = true);
    // The control the last UpdateData refused, nullptr when it refused none.
    QWidget* RefusedControl() const { return m_pRefusedControl; }

    QWidget* GetDlgItem(int nId) const { return ::GetDlgItem(*this, nId); }
    template <class T> T* GetDlgItem(int nId) const { return ::GetDlgItem<T>(*this, nId); }
    const std::string& TemplateName() const { return m_sTemplateName; }

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // The base fills the controls from the members and shows or hides label 1154. The return
    // value is not used.
    virtual bool OnInitDialog();
    // The base reads the controls and ends the dialog with IDOK when they all convert.
    virtual void OnOK();
    virtual void OnCancel();
    // F1: opens the dialog's help topic; a dialog without a topic does nothing.
    virtual void OnHelp();

    // Creates a control of the dialog with its id; text arguments come first as in Qt's own
    // constructors. Push buttons are made not auto-default; IDOK and IDCANCEL call OnOK and
    // OnCancel.
    template <class T, class... Args> T* AddControl(int nId, Args&&... args);
    // Static 1154 with the resource label. OnInitDialog shows or hides it by the program's rule,
    // unless it is created hidden.
    enum class CIdLabel { ByRule, Hidden };
    QWidget* AddDialogIdLabel(CIdLabel eShown = CIdLabel::ByRule);
    // The question-mark button of the caption.
    void EnableContextHelp();
    // Background of the dialog and its statics, and the colour of their text.
    void SetDialogColors(COLORREF background, COLORREF staticText = RGB(0, 0, 0));
    // Whether every data table of the dialog (not those of a page nested in it, nor hidden ones)
    // holds a number in each cell the user may type a number into. At the first that holds none
    // the table refuses it (CDatatbl5::RefuseCell) and false is returned. OK and Enter ask it
    // before OnOK runs, so that no dialog reads a table with letters in it; a page asks it as it
    // is left.
    bool TablesHoldNumbers();
    // The same without a word to the user, for a page that is not shown.
    bool TablesHoldNumbersQuietly() const;
    // Moves the focus to a control as Tab would, for a walk of the fields by Enter and for a field
    // refused: an edit's whole text is selected, to be typed over.
    void GotoDlgCtrl(QWidget* pControl);
    void GotoDlgCtrl(int nId) { GotoDlgCtrl(GetDlgItem(nId)); }
    // Binds a button's click to a handler of the dialog.
    template <class D> void OnClicked(int nId, void (D::*pHandler)());
    // Binds the loss of the focus by a control to a handler of the dialog. Only a move of the
    // focus within the shown dialog counts, not a box or another window taking it (so a handler
    // may show a box without being called again), and the handler runs once the focus has
    // settled on its new control, so it may put the focus back. A click on a button of the dialog
    // that took the focus runs the handler first, and is dropped when the handler put the focus
    // back: a field refused on leaving it is not refused again by the OK (or any button) clicked.
    template <class D> void OnKillFocus(int nId, void (D::*pHandler)());
    // Binds the coming of the focus to a control to a handler, called at once. As
    // with OnKillFocus, only a move of the focus within the shown dialog counts, not the focus
    // coming back from a box or another window.
    void OnSetFocus(int nId, std::function<void()> handler);

    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void reject() override;

private:
    // OK or Enter: an open cell editor is closed, the tables are checked, then OnOK runs.
    void PressOK();
    // The first table of the dialog with a cell the user may type a number into that holds none
    // (CDatatbl5::FirstTypeableCellWithoutNumber); nullptr when there is none.
    CDatatbl5* FirstTableLackingNumber() const;
    bool OwnsTable(const CDatatbl5& grid) const;
    void WireStandardButton(QAbstractButton* pButton, int nId);
    void BindKillFocus(int nId, std::function<void()> handler);

    std::string m_sTemplateName;
    std::string m_sHelpTopic;
    CIdLabel m_eIdLabel = CIdLabel::ByRule;
    QWidget* m_pRefusedControl = nullptr;
    bool m_bShown = false;
};

template <class T, class... Args> T* CDialog::AddControl(int nId, Args&&... args) {
    T* pControl = new T(std::forward<Args>(args)..., this);
    pControl->setObjectName(QString::number(nId));
    if constexpr (std::is_base_of_v<QAbstractButton, T>) {
        WireStandardButton(pControl, nId);
    }
    return pControl;
}

template <class D> void CDialog::OnKillFocus(int nId, void (D::*pHandler)()) {
    BindKillFocus(nId, [this, pHandler] { (static_cast<D*>(this)->*pHandler)(); });
}

template <class D> void CDialog::OnClicked(int nId, void (D::*pHandler)()) {
    auto* pButton = GetDlgItem<QAbstractButton>(nId);
    Q_ASSERT(pButton);
    connect(pButton, &QAbstractButton::clicked, this,
            [this, pHandler] { (static_cast<D*>(this)->*pHandler)(); });
}
