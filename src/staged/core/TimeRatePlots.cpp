#include "staged/core/TimeRatePlots.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cmath>

namespace {

// The first step whose limit the largest value stays below; 400,000 from 1,000,000 on.
constexpr std::array<std::pair<double, double>, 16> kSteps{{{10.0, 2.0},
                                                            {20.0, 4.0},
                                                            {50.0, 10.0},
                                                            {100.0, 20.0},
                                                            {200.0, 40.0},
                                                            {500.0, 100.0},
                                                            {1000.0, 200.0},
                                                            {2000.0, 400.0},
                                                            {5000.0, 1000.0},
                                                            {10000.0, 2000.0},
                                                            {20000.0, 4000.0},
                                                            {50000.0, 10000.0},
                                                            {100000.0, 20000.0},
                                                            {200000.0, 40000.0},
                                                            {500000.0, 100000.0},
                                                            {1000000.0, 200000.0}}};
constexpr double kLastStep = 400000.0;
// Past this the division count would not fit an int; the plots read nothing that large.
constexpr double kLargestPlotted = 1.0e14;

// The forms of a day label, from the usual one to the most compact: days written in units of
// dUnit with nDecimals decimals and sSuffix after.
struct CDayLabelForm {
    double dUnit;
    int nDecimals;
    const char* sSuffix;
};
constexpr std::array<CDayLabelForm, 4> kDayLabelForms{
    {{1.0, 1, ""}, {1.0, 0, ""}, {1000.0, 1, "k"}, {1000.0, 0, "k"}}};

} // namespace

CUeAxis UeAxisFor(double dMax, double dLength) {
    if (!(dMax > 0.0))
        dMax = 0.0;
    dMax = std::fmin(dMax, kLargestPlotted);
    CUeAxis axis;
    axis.dStep = kLastStep;
    for (const auto& [dBelow, dStep] : kSteps) {
        if (dMax < dBelow) {
            axis.dStep = dStep;
            break;
        }
    }
    axis.nDivisions = static_cast<int>(dMax / axis.dStep) + 1;
    axis.dDivision = dLength / axis.nDivisions;
    return axis;
}

double SettlementScaleMax(double dScMax) {
    if (!(dScMax >= 0.001))
        return 0.1;
    // A value already on a tenth (0.3 read as 0.30000000000000004) stays there.
    return std::ceil(dScMax * 10.0 - 1e-9) / 10.0;
}

std::vector<std::string> DayAxisLabels(std::span<const double> days, std::span<const int> rooms,
                                       const std::function<int(std::string_view)>& width) {
    assert(rooms.size() == days.size());
    const int nSpace = width(" ");
    std::vector<std::string> least;
    int nLeastOverstep = INT_MAX;
    for (const CDayLabelForm& form : kDayLabelForms) {
        std::vector<std::string> labels;
        int nOverstep = INT_MIN; // the most any label comes nearer than a space to the next text
        for (std::size_t i = 0; i < days.size(); ++i) {
            labels.push_back(FixedText(days[i] / form.dUnit, form.nDecimals) + form.sSuffix);
            nOverstep = std::max(nOverstep, width(labels.back()) + nSpace - rooms[i]);
        }
        // A shorter form that writes two neighbours alike ("0k", "0k") would mislabel the axis.
        if (&form != &kDayLabelForms.front() &&
            std::adjacent_find(labels.begin(), labels.end()) != labels.end())
            continue;
        if (nOverstep <= 0)
            return labels;
        if (nOverstep < nLeastOverstep) {
            least = std::move(labels);
            nLeastOverstep = nOverstep;
        }
    }
    return least;
}

std::string TabulatedResultsCaption(double dDays) {
    return "Tabulated Results\nfor approximately\n" + FixedText(dDays, 0) + " days";
}

std::string ShearResultsCaption(bool bDrains) {
    return bDrains ? "Undrained Shear\nStrength Results\nas if Uave.= 100%"
                   : "Undrained Shear\nStrength Results";
}

std::string ElevationText(double dDisplayZ, int nUnits, const char* sEnd) {
    return "Z = " + FixedText(dDisplayZ, 2) + " " + std::string(UnitWord(EUnit::Length, nUnits)) +
           sEnd;
}

std::string ExcessUeText(double dDisplayUe, int nUnits) {
    return "Excess Ue = " + FixedText(dDisplayUe, 1) + StressReadoutEnd(nUnits, 0, false);
}

std::string IsochroneTimeText(double dDays, int nLayer) {
    return FixedText(dDays, 1) + "  days after load application\nof layer # " + IntText(nLayer);
}
