#include "stress/core/ContourInterval.h"

#include <array>
#include <limits>

namespace {

struct CRung {
    double dBound; // largest value (display units) that takes this interval
    double dInterval;
};

// Bounds are 20 times the interval plus a margin that grows with the tier; the last rung of
// each tier (1000, 2000, 4000) takes what the tier has left.
constexpr auto kLadder = [] {
    std::array<CRung, 86> r{};
    int n = 0;
    auto add = [&](double bound, double interval) { r[n++] = {bound, interval}; };
    add(25, 1);
    add(35, 1.5);
    add(45, 2);
    add(55, 2.5);
    for (int i = 3; i <= 15; ++i)
        add(20.0 * i + 10, i);
    add(360, 17);
    for (double i : {20.0, 22.0, 25.0, 27.0, 30.0})
        add(20.0 * i + 30, i);
    for (double i : {35.0, 40.0, 45.0})
        add(20.0 * i + 50, i);
    add(1000, 50);
    for (int i = 55; i <= 95; i += 5)
        add(20.0 * i + 50, i);
    add(2000, 100);
    for (int i = 110; i <= 195; i += 5)
        add(20.0 * i + 50, i);
    add(4000, 200);
    for (int i = 210; i <= 390; i += 10)
        add(20.0 * i + 100, i);
    add(8100, 400);
    add(11000, 500);
    for (double i : {1000.0, 1500.0, 2000.0, 3000.0, 4000.0, 5000.0, 10000.0, 20000.0})
        add(20.0 * i + 5000, i);
    add(std::numeric_limits<double>::infinity(), 1000000);
    return r;
}();

} // namespace

double ChooseContourInterval(double dMaxAbs, double dStressFactor) {
    const double v = dMaxAbs * dStressFactor;
    for (const CRung& rung : kLadder)
        if (v <= rung.dBound)
            return rung.dInterval / dStressFactor;
    return kLadder.back().dInterval / dStressFactor; // v is NaN
}
