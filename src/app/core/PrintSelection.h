#pragma once
// The report sections the print selection offers. A section is offered only when the project
// holds its input or its analysis; a section that is not offered is never printed, so its box
// is always unticked as well as disabled. The rules are re-applied after every change of the
// ticks, which keeps that true whatever the user clicks.

#include <array>

class CVeldoApp;

inline constexpr int kPrintSelectionEntries = 16; // entries 0-15 of m_bPrintSection

// Entries of m_bPrintSection.
enum CPrintSection {
    kPrintCover = 0,
    kPrintFoundationInput = 1,
    kPrintEmbankmentInput = 2,
    kPrintGeometryDrawing = 3,
    kPrintConsolidationData = 4,
    kPrintPvd = 5,
    kPrintShearStrength = 6,
    kPrintCreepInput = 7,
    kPrintElasticResults = 8,
    kPrintFoundationTable = 9,
    kPrintEmbankmentTable = 10,
    kPrintWater = 11,
    kPrintSettlementHistory = 12,
    kPrintStagedHistory = 13,
    kPrintUltimateResults = 14,
    kPrintCreepResults = 15,
};

struct CPrintSelectionState {
    std::array<int, kPrintSelectionEntries> bTicked{};
    std::array<bool, kPrintSelectionEntries> bEnabled{};
};

// Whether the project holds section nEntry ticked for printing.
bool IsPrintSectionTicked(const CVeldoApp& app, int nEntry);

// Whether a section is offered, given the project and the current ticks: the sub-sections of
// the consolidation data follow the "Consolidation Data" box, the creep results follow the
// ultimate settlement results box.
bool IsPrintSectionOffered(int nEntry, const CVeldoApp& app,
                           const std::array<int, kPrintSelectionEntries>& bTicked);

// Enables the offered sections and unticks and disables the others.
void ApplyPrintSelectionRules(CPrintSelectionState& state, const CVeldoApp& app);

// "&DEFAULT": every offered section ticked.
void TickAllPrintSections(CPrintSelectionState& state, const CVeldoApp& app);
