#pragma once
// What the project keeps of the input each kind of result was computed from (ResultInput.h says
// how it is taken and compared). Declared apart from ResultInput.h because the data model holds
// one record a kind.

#include <cstdint>

// The kinds of results a run keeps in the project.
enum class CResultKind : int {
    Stress,    // the stress grid of the stress run
    Ultimate,  // the one-dimensional consolidation settlements of the section
    Immediate, // the immediate (elastic) settlements of the section
    Creep,     // the secondary compression at the vertical of a time-rate run
    TimeRate,  // the time rate at the single node of the one-dimensional run
    Staged,    // the stages of the staged construction
};
inline constexpr int kResultKinds = 6;
inline constexpr CResultKind kAllResultKinds[kResultKinds] = {
    CResultKind::Stress, CResultKind::Ultimate, CResultKind::Immediate,
    CResultKind::Creep,  CResultKind::TimeRate, CResultKind::Staged};

// The settings of a run that change its numbers and that the project stores beside its input,
// though they are the run's own: the time rate's source of the initial excess pore pressures
// (m_nUe0Source: 0 from the load, 1 the user's). A dialog may run with settings it has not
// stored yet; the results are those of the settings the run was made with.
struct CRunSettings {
    int nUe0Source = 0;
    bool operator==(const CRunSettings&) const = default;
};

struct CResultRecord {
    int m_bKept = 0;                  // a run of the kind stored its results
    std::uint64_t m_nFingerprint = 0; // InputFingerprint of the kind when it stored them
    CRunSettings m_settings{};        // the settings the run was made with
    // Time rate and creep: the nodes of the one-dimensional run they went on from, as
    // InputFingerprint takes them (ResultInput.cpp).
    std::uint64_t m_nBaseNodes = 0;
};
