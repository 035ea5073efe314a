#include "staged/core/UserUe0Input.h"

#include "staged/core/StagedMessages.h"
#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

int UserUe0EditedLayers(int nFoundLayers) {
    return std::clamp(nFoundLayers - 1, 0, kMaxFoundLayers - 1);
}

void CUserUe0Lists::Load(const CVeldoApp& app, double dStressFactor) {
    *this = {};
    for (int j = 0; j < UserUe0EditedLayers(app.m_nFoundLayers); ++j) {
        const std::size_t jj = Index(j);
        // A damaged file may hold any count; the list takes what its slots hold.
        const int n = std::clamp(app.m_nUserUe0Points[jj], 0, kUserUe0Points);
        m_nWorkPoints[jj] = n;
        for (std::size_t i = 0; i < Index(n); ++i) {
            m_dWorkZH[jj][i] = app.m_dUserUe0ZH[jj][i];
            m_dWorkUe[jj][i] = app.m_dUserUe0[jj][i] * dStressFactor;
        }
    }
}

std::optional<CCheckMessage> CUserUe0Lists::Fault(int nFoundLayers) const {
    const auto lastLayerWhere = [&](int nLayers, auto failsAt) {
        int nLast = 0;
        for (int j = 0; j < nLayers; ++j)
            if (failsAt(Index(j)))
                nLast = j + 1;
        return nLast;
    };
    const auto anyPoint = [&](auto fails) {
        return [this, fails](std::size_t jj) {
            for (std::size_t i = 0; i < Index(std::clamp(m_nWorkPoints[jj], 0, kUserUe0WorkPoints));
                 ++i)
                if (fails(m_dWorkZH[jj][i], m_dWorkUe[jj][i]))
                    return true;
            return false;
        };
    };
    if (const int j = lastLayerWhere(
            kMaxFoundLayers, anyPoint([](double zh, double) { return !(zh >= 0.0 && zh <= 1.0); })))
        return NumberedMessage(CStagedMessage::UserUe0ZH, {j});
    if (const int j = lastLayerWhere(kMaxFoundLayers,
                                     anyPoint([](double, double ue) { return !(ue >= 0.0); })))
        return NumberedMessage(CStagedMessage::UserUe0Negative, {j});
    const int nEdited = UserUe0EditedLayers(nFoundLayers);
    if (const int j = lastLayerWhere(
            nEdited, [this](std::size_t jj) { return m_nWorkPoints[jj] > kUserUe0Points; }))
        return NumberedMessage(CStagedMessage::UserUe0TooMany, {j});
    if (const int j =
            lastLayerWhere(nEdited, [this](std::size_t jj) { return m_nWorkPoints[jj] < 1; }))
        return NumberedMessage(CStagedMessage::UserUe0None, {j});
    return std::nullopt;
}

CUserUe0Lists::CSortedPoints CUserUe0Lists::Sorted(int j) const {
    const std::size_t jj = Index(std::clamp(j, 0, kMaxFoundLayers - 1));
    CSortedPoints sorted;
    sorted.nPoints = std::clamp(m_nWorkPoints[jj], 0, kUserUe0WorkPoints);
    const std::size_t n = Index(sorted.nPoints);
    std::copy_n(m_dWorkZH[jj].begin(), n, sorted.zh.begin());
    std::copy_n(m_dWorkUe[jj].begin(), n, sorted.ue.begin());
    SortUe0Points(std::span(sorted.zh).first(n), std::span(sorted.ue).first(n));
    return sorted;
}

void CUserUe0Lists::Store(CVeldoApp& app, double dStressFactor) const {
    for (int j = 0; j < UserUe0EditedLayers(app.m_nFoundLayers); ++j) {
        const std::size_t jj = Index(j);
        const CSortedPoints sorted = Sorted(j);
        const int n = std::min(sorted.nPoints, kUserUe0Points);
        app.m_nUserUe0Points[jj] = n;
        for (std::size_t i = 0; i < Index(n); ++i) {
            app.m_dUserUe0ZH[jj][i] = sorted.zh[i];
            app.m_dUserUe0[jj][i] = sorted.ue[i] / dStressFactor;
        }
    }
}
