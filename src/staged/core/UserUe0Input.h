#pragma once
// The working copy of the user-defined initial excess pore pressures that their dialog edits:
// for each foundation layer but the lowest, up to 12 points (Z/H, Ue) in the order the user
// gave them, Ue in the display stress unit. The project changes only when Store is called,
// after Fault found nothing; it stores each layer's points by ascending Z/H, the order in which
// the time-rate run reads them and the profile is drawn.

#include "app/core/FixedArrays.h"
#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <optional>

// Points a layer's working list and its table hold: the ten the runs take and the two past
// them that the mouse may add before the dialog refuses them at OK.
inline constexpr int kUserUe0WorkPoints = 12;

struct CUserUe0Lists {
    CFixedArray<double, kMaxFoundLayers, kUserUe0WorkPoints> m_dWorkZH{};
    CFixedArray<double, kMaxFoundLayers, kUserUe0WorkPoints> m_dWorkUe{}; // display unit
    CFixedArray<int, kMaxFoundLayers> m_nWorkPoints{};

    // Layers 1 to m_nFoundLayers - 1 from the project, Ue times dStressFactor; the others empty.
    void Load(const CVeldoApp& app, double dStressFactor);

    // A cell of the lists: the layer (0-based), the point of its list (-1: the list as a whole)
    // and the column (0 Z/H, 1 Ue).
    struct CCell {
        int nLayer = 0;
        int nPoint = -1;
        int nColumn = 0;
        bool operator==(const CCell&) const = default;
    };
    // A refusal of OK and the cell it is about.
    struct CFault {
        CCheckMessage message;
        CCell cell;
    };
    // What OK refuses, the highest layer named where several fail: a Z/H outside 0..1 in any
    // list (Error No.1316), then a negative Ue (1317), each at its layer's first such point;
    // then, among layers 1 to m_nFoundLayers - 1, more than 10 points (1318), then none (1319).
    // A value that is no number fails the range checks.
    std::optional<CFault> Fault(int nFoundLayers) const;
    // The first cell, layer by layer and point by point, that holds no number: the NaN the
    // dialog keeps for a cell left blank or holding letters.
    std::optional<CCell> FirstBlankCell() const;
    // Layers 1 to m_nFoundLayers - 1 into the project, sorted by Z/H, Ue divided by
    // dStressFactor; the lowest layer and those past it keep what they hold.
    void Store(CVeldoApp& app, double dStressFactor) const;
    // The points of layer j (0-based) by ascending Z/H, points of equal Z/H in list order: the
    // profile as the run will take it.
    struct CSortedPoints {
        int nPoints = 0;
        std::array<double, kUserUe0WorkPoints> zh{};
        std::array<double, kUserUe0WorkPoints> ue{};
    };
    CSortedPoints Sorted(int j) const;

private:
    // The first point of layer j (0-based) that fails, or -1.
    int FirstPointWhere(int j, bool (*fails)(double zh, double ue)) const;
};

// The layers whose pressures the dialog edits: all but the lowest (0 to 49).
int UserUe0EditedLayers(int nFoundLayers);
