#pragma once
// The Boussinesq point-load kernel summed over rows of small loaded rectangles, the inner loop
// of every stress integration.
//
// A rectangle hx by hy carrying q acts as the point load P = q hx hy 3/(2π) at its centre. With
// a and b the offsets of that centre from the point along X and Y (load minus point), c the
// depth of the point below the load plane, R = √(a² + b² + c²) and k = (1 - 2ν)/3, it adds
//   dσz = P c³/R⁵
//   dσx = P [c a²/R⁵ + k (1/(R(R+c)) - (2R+c) a²/(R³(R+c)²) - c/R³)]   (dσy with b for a)
//   τxy = P [a b c/R⁵ - k (2R+c) a b/(R³(R+c)²)]
//   τzx = P a c²/R⁵,  τyz = P b c²/R⁵
// (Boussinesq 1885 in the form of Poulos and Davis, Z up). All stresses in kPa, lengths in m.

#include <array>
#include <vector>

// Running sums of the six stress increments (kPa).
struct CKernelSums {
    double dSz = 0.0;
    double dSx = 0.0;
    double dSy = 0.0;
    double dTxy = 0.0;
    double dTyz = 0.0;
    double dTzx = 0.0;
};

// The approximate 3D embankment's cross-section at one X: the mean surcharge (kPa) at any Y,
// the crest of length Lc centred on Y = 0 and the end slopes through all layers. Along each end
// slope the surcharge is linear in Y between the places where a layer's slope reaches the
// reference elevation.
class CVeldoApp;
class CSurchargeSection {
public:
    CSurchargeSection(const CVeldoApp& app, double x, int nLayers);
    // Surcharge at Y = eta (kPa); 0 beyond the end slopes.
    double At(double eta) const {
        if (-m_dHalfCrest < eta && eta < m_dHalfCrest)
            return m_dCrestSum;
        return EndSlopes<false>(eta).dValue;
    }
    // The surcharge on the end slopes at Y = eta (kPa) and its rate of change (kPa/m) on the
    // straight stretch that begins there, as far as NextBreak(eta).
    struct CLinear {
        double dValue = 0.0;
        double dSlope = 0.0;
    };
    CLinear LinearOnEndSlopes(double eta) const { return EndSlopes<true>(eta); }
    // The first Y beyond eta where the surcharge may change its rate: the crest's end or the
    // end of a layer's slope; infinity when none lies beyond.
    double NextBreak(double eta) const;
    // Largest |Y| at which any layer still loads the ground (m).
    double SlopeEnd() const { return m_dSlopeEnd; }

private:
    // The value alone is what every rectangle of the central section asks for; the rate only
    // the closed-form rows.
    template <bool bSlope> CLinear EndSlopes(double eta) const;

    int m_nLayers;
    double m_dHalfCrest;
    double m_dT; // end-slope tangent
    double m_dSlopeEnd = 0.0;
    double m_dCrestSum = 0.0; // the crest's surcharge, layer by layer from the first
    std::array<double, 20> m_dGamma{};
    std::array<double, 20> m_dCrest{}; // each layer's share of the crest surcharge
    std::array<double, 20> m_dM{};     // Y where each layer's end slope meets the reference
};

// Rectangles of one footing along Y: from y1 in steps hy, the last one ending at y2, offsets
// measured from the point's y.
struct CUniformRow {
    double dY1 = 0.0;
    double dY2 = 0.0;
    double dY = 0.0;
    double dHy = 0.0;
};

// The rectangles of the mirrored rows of one point, from Y = y outward in steps hy. They are the
// same for every strip of the point, so their centres are laid out once (as far as the furthest
// tolerance stop reaches) and read by each strip instead of being stepped out again.
class CMirroredRow {
public:
    CMirroredRow(double y, double hy) : m_dHy(hy), m_dStart{y} {}
    double Hy() const { return m_dHy; }
    // The centres of rectangles nFrom .. nFrom + n - 1.
    const double* Centres(int nFrom, int n);
    // Y where rectangle n starts: the end of the first n rectangles.
    double StartOf(int n) const { return m_dStart[static_cast<std::size_t>(n)]; }

private:
    double m_dHy;
    std::vector<double> m_dStart; // Y where each rectangle starts, one more than m_dCentre
    std::vector<double> m_dCentre;
};

class CPointLoadKernel {
public:
    CPointLoadKernel(double c, double k) : m_dC(c), m_dK(k) {}

    // A footing's row of rectangles from y1 to y2 in one strip of load qhx = q hx per metre,
    // centred at a; all six components.
    void AddRow(CKernelSums& sums, double qhx, double a, const CUniformRow& row) const;
    // The mirrored row of the central section: the rectangles of row, each counted twice (±b),
    // until the dσz term of the last one falls below tol. Returns the Y where the rectangles
    // end. With bAll false only dσz is summed.
    double AddMirrored(CKernelSums& sums, double qhx, double a, CMirroredRow& row, double tol,
                       bool bAll) const;
    // The rest of a mirrored row of uniform load qhx from Y = yFrom to infinity, in closed form,
    // for dσx, dσy and τzx.
    void AddMirroredTail(CKernelSums& sums, double qhx, double a, double yFrom) const;
    // dσz of the mirrored row of the approximate 3D embankment: the crest's load qhx up to Y =
    // halfCrest, the tapering surcharge of section (times hx) beyond, in rectangles of hy from Y
    // = y until the tolerance stop of AddMirrored.
    void AddMirroredTapered(CKernelSums& sums, double qhx, double hx, double a, double y, double hy,
                            double halfCrest, const CSurchargeSection& section, double tol) const;
    // dσx, dσy and τzx of the same row from Y = y to yEnd, integrated along Y in closed form:
    // the load is uniform on the crest and linear between the breaks of the end slopes.
    void AddMirroredTaperedLine(CKernelSums& sums, double qhx, double hx, double a, double y,
                                double halfCrest, double yEnd,
                                const CSurchargeSection& section) const;
    // The whole length from Y = -lh to lh (rectangles start while Y <= lh) under the surcharge
    // of section, Y offsets from the point's y; all six components, or dσz alone.
    void AddLoadedRow(CKernelSums& sums, double hx, double a, double yFrom, double yTo, double y,
                      double hy, const CSurchargeSection& section, bool bAll) const;

    static constexpr double kThreeOverTwoPi = 0.477464829289333;

private:
    double m_dC;
    double m_dK;
};
