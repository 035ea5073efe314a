/*
 * Copies the user-defined initial excess pore pressure points between the project and a per-layer
 * working list. Load scales Ue by the stress factor on the way in, and Store divides by it on the
 * way out. Fault and FirstBlankCell both scan the working lists through FirstPointWhere. Store
 * writes each edited layer back through Sorted, so the project receives each layer's points
 * ordered by Z/H.
 */
#include "staged/core/UserUe0Input.h"

#include "staged/core/StagedMessages.h"
#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace {

// Turns an index into the unsigned type the fixed arrays take; the loops and clamps of its callers
// keep the value non-negative.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

int UserUe0EditedLayers(int nFoundLayers) {
    // One fewer than the found layers, clamped to 0..kMaxFoundLayers - 1: 4 found layers give 3,
    // so layers 0 to 2 (0-based) are edited; 0 or 1 found layers give none.
    return std::clamp(nFoundLayers - 1, 0, kMaxFoundLayers - 1);
}

void CUserUe0Lists::Load(const CVeldoApp& app, double dStressFactor) {
    *this = {};
    // The reset before this loop leaves every layer past the edited range with a count of zero, so
    // the scans below find nothing there.
    for (int j = 0; j < UserUe0EditedLayers(app.m_nFoundLayers); ++j) {
        const std::size_t jj = Index(j);
        // A damaged file may hold any count; the list takes what its slots hold.
        const int n = std::clamp(app.m_nUserUe0Points[jj], 0, kUserUe0Points);
        m_nWorkPoints[jj] = n;
        for (std::size_t i = 0; i < Index(n); ++i) {
            m_dWorkZH[jj][i] = app.m_dUserUe0ZH[jj][i];
            // Store divides by the same factor, so a load and store with one factor give back the
            // project's value up to rounding.
            m_dWorkUe[jj][i] = app.m_dUserUe0[jj][i] * dStressFactor;
        }
    }
}

int CUserUe0Lists::FirstPointWhere(int j, bool (*fails)(double zh, double ue)) const {
    const std::size_t jj = Index(j);
    // The count is clamped to the slot width, so no count reads past the arrays; a negative count
    // gives no points and -1.
    for (int i = 0; i < std::clamp(m_nWorkPoints[jj], 0, kUserUe0WorkPoints); ++i)
        if (fails(m_dWorkZH[jj][Index(i)], m_dWorkUe[jj][Index(i)]))
            return i;
    return -1;
}

std::optional<CUserUe0Lists::CFault> CUserUe0Lists::Fault(int nFoundLayers) const {
    // The highest layer where a point fails, pointing at its first point that does.
    const auto valueFault = [this](CStagedMessage eMessage, int nColumn,
                                   bool (*fails)(double, double)) -> std::optional<CFault> {
        // Scans every layer, not only the edited ones; after Load the layers past them hold zero
        // points and cannot fail.
        for (int j = kMaxFoundLayers - 1; j >= 0; --j)
            if (const int i = FirstPointWhere(j, fails); i >= 0)
                return CFault{NumberedMessage(eMessage, {j + 1}), {j, i, nColumn}};
        return std::nullopt;
    };
    const auto countFault = [this, nFoundLayers](CStagedMessage eMessage,
                                                 bool (*fails)(int)) -> std::optional<CFault> {
        // Only edited layers are counted; the unedited ones hold zero points and would otherwise
        // all fail the "none" check.
        for (int j = UserUe0EditedLayers(nFoundLayers) - 1; j >= 0; --j)
            if (fails(m_nWorkPoints[Index(j)]))
                return CFault{NumberedMessage(eMessage, {j + 1}), {j, -1, 0}};
        return std::nullopt;
    };
    if (auto fault = valueFault(CStagedMessage::UserUe0ZH, 0,
                                [](double zh, double) { return !(zh >= 0.0 && zh <= 1.0); }))
        return fault;
    if (auto fault = valueFault(CStagedMessage::UserUe0Negative, 1,
                                [](double, double ue) { return !(ue >= 0.0); }))
        return fault;
    if (auto fault =
            countFault(CStagedMessage::UserUe0TooMany, [](int n) { return n > kUserUe0Points; }))
        return fault;
    // The checks run in this order and the first fault found is returned: a Z/H fault in layer 1
    // is reported before a negative Ue in layer 5.
    return countFault(CStagedMessage::UserUe0None, [](int n) { return n < 1; });
}

std::optional<CUserUe0Lists::CCell> CUserUe0Lists::FirstBlankCell() const {
    for (int j = 0; j < kMaxFoundLayers; ++j) {
        const int i = FirstPointWhere(
            j, [](double zh, double ue) { return std::isnan(zh) || std::isnan(ue); });
        if (i >= 0)
            return CCell{j, i, std::isnan(m_dWorkZH[Index(j)][Index(i)]) ? 0 : 1};
    }
    return std::nullopt;
}

CUserUe0Lists::CSortedPoints CUserUe0Lists::Sorted(int j) const {
    // A layer number outside the array reads the nearest end layer rather than past the storage.
    const std::size_t jj = Index(std::clamp(j, 0, kMaxFoundLayers - 1));
    CSortedPoints sorted;
    sorted.nPoints = std::clamp(m_nWorkPoints[jj], 0, kUserUe0WorkPoints);
    const std::size_t n = Index(sorted.nPoints);
    std::copy_n(m_dWorkZH[jj].begin(), n, sorted.zh.begin());
    std::copy_n(m_dWorkUe[jj].begin(), n, sorted.ue.begin());
    // Only the first n entries are sorted; the rest of each array stays zero.
    SortUe0Points(std::span(sorted.zh).first(n), std::span(sorted.ue).first(n));
    return sorted;
}

void CUserUe0Lists::Store(CVeldoApp& app, double dStressFactor) const {
    for (int j = 0; j < UserUe0EditedLayers(app.m_nFoundLayers); ++j) {
        const std::size_t jj = Index(j);
        const CSortedPoints sorted = Sorted(j);
        // The working list may hold more points than the project keeps; any past kUserUe0Points in
        // Z/H order are not stored.
        const int n = std::min(sorted.nPoints, kUserUe0Points);
        app.m_nUserUe0Points[jj] = n;
        for (std::size_t i = 0; i < Index(n); ++i) {
            app.m_dUserUe0ZH[jj][i] = sorted.zh[i];
            app.m_dUserUe0[jj][i] = sorted.ue[i] / dStressFactor;
        }
    }
}
