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

struct CResultRecord {
    int m_bKept = 0;                  // a run of the kind stored its results
    std::uint64_t m_nFingerprint = 0; // InputFingerprint of the kind when it stored them
    // Time rate and creep: the nodes of the one-dimensional run they went on from, as
    // InputFingerprint takes them (ResultInput.cpp).
    std::uint64_t m_nBaseNodes = 0;
};
