#pragma once
// CBoundarySheet: the property sheet of the soil boundary editors (embankment layers, and the
// foundation soils 1-20, 21-40 and 41-50). It names its tabs after the layers it shows, has no
// Apply button, sets OK, Cancel and Help side by side from x = 400, and refuses every system
// command, so that the title bar's close box and Alt+F4 leave it open: the user ends an edit
// with OK or Cancel only. For the same reason the sheet stays where it was placed: once it has
// been active, a drag of its title bar (or any other move) puts it back. Since the sheet cannot
// be moved, it fits the screen: its tabs scroll, and its pages take what the screen leaves.

#include "platform/CPropertySheet.h"

#include <QPoint>
#include <QRect>
#include <optional>

class CBoundarySheet : public CPropertySheet {
public:
    // sTabPrefix and nFirstNumber name the tabs: "Soil #" and 21 give "Soil #21", "Soil #22", ...
    CBoundarySheet(const QString& sCaption, QString sTabPrefix, int nFirstNumber);

    // Sizes the pages to what the available screen area leaves beside the window's frame, the
    // tab bar and the buttons, within the smallest page that holds the controls and the largest
    // worth drawing. Opening the sheet fits it to its screen.
    void FitToScreen(const QRect& available);

protected:
    bool OnInitDialog() override;
    void OnSysCommand(unsigned nID) override;
    void changeEvent(QEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    QString m_sTabPrefix;
    int m_nFirstNumber;
    // Where the sheet stays: taken when it first became active, after the window manager placed it.
    std::optional<QPoint> m_keptPosition;
};
