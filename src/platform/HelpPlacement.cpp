#include "platform/HelpPlacement.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Space left between the window and the dialog it stands beside.
constexpr int kGap = 8;

enum class ESide { Right, Left, Below, Above };

// The rectangle moved the least way into the area; one larger than the area keeps to its left
// or top edge.
QRect MovedInto(QRect rect, const QRect& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

// A window of the size on that side of the rectangle, the gap between, level with its top
// (right, left) or left edge (below, above), on the screen; shrunk to the room there down to the
// least size, else whole and over the rectangle as little as the screen allows.
QRect PlaceBy(const QRect& near, ESide side, const QRect& screen, const QSize& size,
              const QSize& least) {
    QRect room = screen;
    switch (side) {
    case ESide::Right:
        room.setLeft(near.right() + 1 + kGap);
        break;
    case ESide::Left:
        room.setRight(near.left() - 1 - kGap);
        break;
    case ESide::Below:
        room.setTop(near.bottom() + 1 + kGap);
        break;
    case ESide::Above:
        room.setBottom(near.top() - 1 - kGap);
        break;
    }
    QSize fitted = size.boundedTo(room.size().expandedTo(QSize(0, 0)));
    if (fitted.width() < least.width() || fitted.height() < least.height())
        fitted = size;
    return MovedInto(MovedInto(QRect(near.topLeft(), fitted), room), screen);
}

// The place fitted into the free stretches of its column, then of its row: a stretch is a run
// of the screen that no control across the place's width (height) comes within the gap of, at
// least the least size long. In each the place keeps its left and right (top and bottom)
// edges, moves the least way into it and, where the stretch is shorter than the place, is cut
// to it. On a sheet that fills the screen this is the band between the tab bar and the
// buttons, which only such a cut window can use.
std::vector<QRect> PlacesBetween(const QRect& place, const std::vector<QRect>& keepClear,
                                 const QRect& screen, const QSize& least) {
    std::vector<QRect> fitted;
    for (const bool bColumn : {true, false}) {
        const auto along = [bColumn](const QRect& rect) {
            return bColumn ? std::pair(rect.top(), rect.bottom())
                           : std::pair(rect.left(), rect.right());
        };
        const auto across = [bColumn](const QRect& rect) {
            return bColumn ? std::pair(rect.left(), rect.right())
                           : std::pair(rect.top(), rect.bottom());
        };
        const auto [nFirst, nLast] = across(place);
        std::vector<std::pair<int, int>> taken;
        for (const QRect& control : keepClear) {
            const auto [nFrom, nTo] = across(control);
            if (nFrom <= nLast && nTo >= nFirst) {
                const auto [nStart, nEnd] = along(control);
                taken.emplace_back(nStart - kGap, nEnd + kGap);
            }
        }
        std::sort(taken.begin(), taken.end());
        const int nLeast = bColumn ? least.height() : least.width();
        const auto fitInto = [&](int nFrom, int nTo) {
            if (nTo - nFrom + 1 < nLeast)
                return;
            const QRect stretch =
                bColumn ? QRect(QPoint(place.left(), nFrom), QPoint(place.right(), nTo))
                        : QRect(QPoint(nFrom, place.top()), QPoint(nTo, place.bottom()));
            fitted.push_back(
                MovedInto(QRect(place.topLeft(), place.size().boundedTo(stretch.size())), stretch));
        };
        auto [nStart, nEnd] = along(screen);
        for (const auto& [nFrom, nTo] : taken) {
            fitInto(nStart, nFrom - 1);
            nStart = std::max(nStart, nTo + 1);
        }
        fitInto(nStart, nEnd);
    }
    return fitted;
}

// What ranks one place for the window against another, the best first: what it covers of the
// controls to keep clear; then whether it was cut to the band between controls (only where no
// place of its size keeps clear of them) and, of places cut, how large it is, to stay
// readable; then what it covers of the active dialog, then of the others; then its size.
struct CPlaceRank {
    qint64 nControlsCovered = 0; // pixels of the controls to keep clear under the place
    bool bCut = false;           // cut to a band between controls, smaller than the window
    qint64 nActiveCovered = 0;   // pixels of the active dialog under the place
    qint64 nOthersCovered = 0;   // pixels of the dialogs under it, summed
    qint64 nArea = 0;            // pixels of the place

    bool IsBetterThan(const CPlaceRank& other) const {
        if (nControlsCovered != other.nControlsCovered)
            return nControlsCovered < other.nControlsCovered;
        if (bCut != other.bCut)
            return !bCut;
        if (bCut && nArea != other.nArea)
            return nArea > other.nArea;
        if (nActiveCovered != other.nActiveCovered)
            return nActiveCovered < other.nActiveCovered;
        if (nOthersCovered != other.nOthersCovered)
            return nOthersCovered < other.nOthersCovered;
        return nArea > other.nArea;
    }
};

} // namespace

QRect HelpWindowPlace(const std::vector<QRect>& dialogs, const std::vector<QRect>& keepClear,
                      const QRect& screen, const QRect& current, const QSize& wanted,
                      const QSize& minimum, const QMargins& frame) {
    Q_ASSERT(!dialogs.empty());
    // A window that covers no dialog stays: it does not jump about while the user reads.
    if (!current.isNull() && screen.contains(current + frame) &&
        std::none_of(dialogs.begin(), dialogs.end(), [&current, &frame](const QRect& dialog) {
            return dialog.intersects(current + frame);
        }))
        return current;
    // The places are worked out for the window with its frame, which is what covers a dialog.
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = (wanted + frameSize).boundedTo(screen.size());
    const QSize least = (minimum + frameSize).boundedTo(size);
    const auto area = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
    const auto cover = [&area](const QRect& place, const QRect& dialog) {
        const QRect common = place.intersected(dialog);
        return common.isEmpty() ? 0 : area(common);
    };
    const auto coversControls = [&keepClear](const QRect& place) {
        return std::any_of(keepClear.begin(), keepClear.end(),
                           [&place](const QRect& control) { return place.intersects(control); });
    };
    QRect all;
    for (const QRect& dialog : dialogs)
        all |= dialog;
    // The places level with a dialog's edge come first, so that of places alike they win; the
    // places fitted between the controls follow, each noted if it had to be cut to fit.
    struct SPlace {
        QRect rect;
        bool bCut;
    };
    std::vector<SPlace> places;
    std::vector<SPlace> fitted;
    for (const QRect& near : {dialogs.front(), all}) {
        for (const ESide side : {ESide::Right, ESide::Left, ESide::Below, ESide::Above}) {
            const QRect place = PlaceBy(near, side, screen, size, least);
            places.push_back({place, false});
            if (coversControls(place))
                for (const QRect& between : PlacesBetween(place, keepClear, screen, least))
                    fitted.push_back({between, between.size() != place.size()});
        }
    }
    places.insert(places.end(), fitted.begin(), fitted.end());
    std::optional<CPlaceRank> best;
    QRect bestPlace;
    for (const auto& [place, bCut] : places) {
        CPlaceRank rank{
            .bCut = bCut, .nActiveCovered = cover(place, dialogs.front()), .nArea = area(place)};
        for (auto pDialog = dialogs.begin() + 1; pDialog != dialogs.end(); ++pDialog)
            rank.nOthersCovered += cover(place, *pDialog);
        for (const QRect& control : keepClear)
            rank.nControlsCovered += cover(place, control);
        // The first place of a rank wins.
        if (!best || rank.IsBetterThan(*best)) {
            best = rank;
            bestPlace = place;
        }
    }
    return bestPlace - frame;
}
