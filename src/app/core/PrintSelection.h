#pragma once
// The report sections the print selection offers. A section is offered only when the project
// holds its input or its analysis; a section that is not offered is never printed, so its box
// is always unticked as well as disabled. The rules are re-applied after every change of the
// ticks, which keeps that true whatever the user clicks.
//
// The three result sections (immediate, ultimate and creep results) are offered only while their
// results are current (ResultInput.h): never beside input they were not computed from, and never
// where no run computed them. The report prints them on the same condition, whatever the ticks
// the project holds. The project keeps its tick of such a section meanwhile, for when its
// results are current again. The report can be printed while a run of any kind of the input as
// it stands has its results kept, a stress or staged run too: the input pages and the histories
// are printed with whatever results are current.

#include "app/core/ResultRecord.h"

#include <array>
#include <optional>
#include <string>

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

// The kind of results a section prints; none for the sections of input and histories.
std::optional<CResultKind> PrintSectionResults(int nEntry);
// Whether the report prints result section nEntry: ticked in the project and offered now.
bool PrintsResultSection(const CVeldoApp& app, int nEntry);
// Why a result section cannot be printed, to follow its caption: "(not run)" or "(not computed
// for the current input)"; "" while its results are current, and for the other sections.
std::string PrintSectionResultsNote(const CVeldoApp& app, int nEntry);
// Whether File/Print and Print Preview are possible: the results of a run of some kind are
// current.
bool ReportCanBePrinted(const CVeldoApp& app);

// Whether a section is offered, given the project and the current ticks: the sub-sections of
// the consolidation data follow the "Consolidation Data" box, the creep results follow the
// ultimate settlement results box.
bool IsPrintSectionOffered(int nEntry, const CVeldoApp& app,
                           const std::array<int, kPrintSelectionEntries>& bTicked);

// Enables the offered sections and unticks and disables the others.
void ApplyPrintSelectionRules(CPrintSelectionState& state, const CVeldoApp& app);

// "&DEFAULT": every offered section ticked.
void TickAllPrintSections(CPrintSelectionState& state, const CVeldoApp& app);
