#include "app/core/InputChecks.h"

#include "app/core/VeldoApp.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view kSunkenText =
    "\n Embankment Layers cannot be sunken into Foundation Layers.\nEither lower foundation "
    "elevations or raise embankment elevations.";
constexpr std::string_view kNarrowerFootprintText =
    "X1 and X2 (first and last X-ordinates) of upper embankment layer cannot define narrower "
    "footprint than layers below.  If it is narrower, use the coordinates of the layer below to "
    "define zero thickness for the upper layer up to regions where it has thickness.\n\n";

// A message of the catalogue: its text is sLead followed by sText, with placeholders "%d"
// (int), "%.Nf" (double, N decimals) and "%%" (a percent sign).
struct CCatalogueEntry {
    CMessagePrefix ePrefix;
    int nNumber;
    int nCaptionCode;
    std::string_view sLead;
    std::string_view sText;
};

constexpr CMessagePrefix E = CMessagePrefix::Error;
constexpr CMessagePrefix W = CMessagePrefix::Warning;

constexpr CCatalogueEntry kCatalogue[] = {
    {E, 1001, 0, "", "Something is wrong with the gamma of foundation soil # %d"},
    {E, 1002, 0, "", "Something is wrong with the Poisson Ratio of soil # %d"},
    {E, 1003, 0, "", "Foundation soil # %d is not defined (no nodes assigned)\nPlease correct."},
    {E, 1004, 0, kSunkenText, ""},
    {E, 1005, 0, "",
     "Number total of nodal points, each having a unique \"X\", is limited to 100.\n(The "
     "described geometry has %d points)\nPlease decrease the number of your specified points "
     "accordingly."},
    {E, 1006, 0, "",
     "Embankment's top geometry is illigical.\nEither raise the elevation of top foundation "
     "layer, or widen the footprint width, or steepen the side slopes of embankment."},
    {E, 1007, POLICING_CAPTION_CAPACITY, "",
     "Veldo can accept up to 50 layers of foundation soils.  Please modify your input data.\n"},
    {E, 1008, 0, "", "Number of Embankment soils is limited to 20.\nPlease correct."},
    {E, 1009, 0, "",
     "Number of Embankment layers is limited to 20.\nYour input was %d;  it was replaced with "
     "20."},
    {E, 1010, 0, kSunkenText, ""},
    {E, 1011, 0, "", "Something is wrong with the gamma of embankment soil # %d"},
    {E, 1014, 0, kNarrowerFootprintText,
     "X1 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {E, 1015, 0, kNarrowerFootprintText,
     "X2 of layer # %d defines a narrower footprint than layers below.\nPlease correct."},
    {E, 1304, 0, "",
     "\n The value for Dw (for PVD's) was not calculated.\nPlease click on \"Modify Input Data\" "
     "then \nclick on \"Modify Input Data\" next to the equation for F(n)"},
    {E, 2082, 0, "",
     "Layer number %d has %d sub-layers which has an accumulated percentage for thickness of "
     "%d%%.  The value should be exactly 100%%.  Please correct."},
    {W, 1005, 0, "",
     "\n Embankment layer # %d  should be lower than embankment layer # %d at X = %.2f.\nPlease "
     "correct."},
    {W, 1006, 0, "",
     "\n First point of embankment layer # %d is to left of input value X1.\nPlease correct."},
    {W, 1007, 0, "",
     "\n Last point of embankment layer # %d is to right of input value X2.\nPlease correct."},
    {W, 1008, 0, "",
     "\n Foundation soil layer # %d  should be higher than foundation soil layer # %d at X = "
     "%.2f.\nPlease correct."},
};

std::string_view PrefixText(CMessagePrefix ePrefix) {
    switch (ePrefix) {
    case CMessagePrefix::Error:
        return "Error No.";
    case CMessagePrefix::Warning:
        return "Warning No.";
    case CMessagePrefix::Restriction:
        return "Restriction No.";
    }
    return "";
}

void AppendInt(std::string& s, int n) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    s.append(buf, r.ptr);
}

void AppendFixed(std::string& s, double d, int nDecimals) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, nDecimals);
    s.append(buf, r.ptr);
}

// Appends text with its placeholders filled from values, in order.
void AppendFormatted(std::string& s, std::string_view text, const CMessageValue*& next,
                     const CMessageValue* end) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            s += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            s += '%';
            ++i;
            continue;
        }
        assert(next != end && "a message has more placeholders than values");
        const CMessageValue value = next != end ? *next++ : CMessageValue{0};
        if (text[i + 1] == 'd') {
            assert(std::holds_alternative<int>(value));
            AppendInt(s, std::holds_alternative<int>(value)
                             ? std::get<int>(value)
                             : static_cast<int>(std::get<double>(value)));
            ++i;
        } else {
            // "%.Nf"
            assert(i + 3 < text.size() && text[i + 1] == '.' && text[i + 3] == 'f');
            assert(std::holds_alternative<double>(value));
            const double d = std::holds_alternative<double>(value) ? std::get<double>(value)
                                                                   : std::get<int>(value);
            AppendFixed(s, d, text[i + 2] - '0');
            i += 3;
        }
    }
}

// The input is refused when the optional holds a message.
std::optional<CCheckMessage> Refuse(CMessagePrefix ePrefix, int nNumber,
                                    std::initializer_list<CMessageValue> values = {}) {
    return NumberedMessage(ePrefix, nNumber, values);
}

} // namespace

CCheckMessage NumberedMessage(CMessagePrefix ePrefix, int nNumber,
                              std::initializer_list<CMessageValue> values) {
    CCheckMessage message;
    message.m_sErrorNo = PrefixText(ePrefix);
    AppendInt(message.m_sErrorNo, nNumber);
    const auto entry =
        std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                     [&](const auto& e) { return e.ePrefix == ePrefix && e.nNumber == nNumber; });
    assert(entry != std::end(kCatalogue) && "message missing from the catalogue");
    if (entry == std::end(kCatalogue))
        return message;
    message.m_nCaptionCode = entry->nCaptionCode;
    const CMessageValue* next = values.begin();
    AppendFormatted(message.m_sWhatIsWrong, entry->sLead, next, values.end());
    AppendFormatted(message.m_sWhatIsWrong, entry->sText, next, values.end());
    assert(next == values.end() && "a message has fewer placeholders than values");
    return message;
}

std::optional<CCheckMessage> CheckFoundationLayerCount(int nFoundLayers) {
    if (nFoundLayers > kMaxFoundLayers)
        return Refuse(E, 1007);
    return std::nullopt;
}

std::optional<CCheckMessage> CheckTypedEmbankmentLayerCount(int nTyped) {
    if (nTyped > kMaxEmbankLayers)
        return Refuse(E, 1009, {nTyped});
    return std::nullopt;
}

std::optional<CCheckMessage> CheckEmbankmentLayerCount(int nEmbankLayers) {
    if (nEmbankLayers > kMaxEmbankLayers)
        return Refuse(E, 1008);
    return std::nullopt;
}

std::optional<CCheckMessage> CheckMergedPointCount(int nCount) {
    if (nCount > 100)
        return Refuse(E, 1005, {nCount});
    return std::nullopt;
}

std::optional<CCheckMessage> CheckSimpleEmbankmentFits(const CVeldoApp& app) {
    // A slope of 0 or 90 degrees or beyond has no run (or a negative one) that could be
    // compared with the footprint; NaN runs must not pass either, hence the negated tests.
    const double dSlope = app.m_dEmbankSlope;
    if (!(dSlope > 0.0 && dSlope < 90.0))
        return Refuse(E, 1006);
    // The degree factor is the one the program has always used, slightly below pi / 180.
    const double t = std::tan(dSlope * 0.017453292519444445);
    const double dFoundTop = app.m_dFoundElevCL[0];
    const int n = std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const double r = (app.m_dEmbankCrest[k] - dFoundTop) / t;
        if (!(r <= app.m_dEmbankWidth / 2))
            return Refuse(E, 1006);
    }
    return std::nullopt;
}

std::optional<CCheckMessage> CheckNotSunkenOnOk(const CVeldoApp& app) {
    if (app.m_dFoundElevCL[0] >= app.m_dEmbankCrest[0])
        return Refuse(E, 1010);
    return std::nullopt;
}

std::optional<CCheckMessage> CheckNotSunkenOnCancel(const CVeldoApp& app) {
    if (app.m_dFoundElevCL[0] >= app.m_dEmbankCrest[0])
        return Refuse(E, 1004);
    return std::nullopt;
}

int UndefinedFoundationSoilCode(const CVeldoApp& app, int nFoundLayers) {
    const int n = std::clamp(nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < n; ++i) {
        if (app.m_nFoundPtsSaved[static_cast<std::size_t>(i)] == 0)
            return 301 + i;
    }
    return 0;
}

std::optional<CCheckMessage> FoundationEditorMessage(int nCode) {
    if (nCode >= 101 && nCode <= 150)
        return Refuse(E, 1001, {nCode - 100});
    if (nCode >= 201 && nCode <= 250)
        return Refuse(E, 1002, {nCode - 200});
    if (nCode >= 301 && nCode <= 350)
        return Refuse(E, 1003, {nCode - 300});
    return std::nullopt;
}

std::optional<CCheckMessage> EmbankmentEditorMessage(int nCode) {
    if (nCode >= 301 && nCode <= 320)
        return Refuse(E, 1011, {nCode - 300});
    return std::nullopt;
}

CGeometryCheck CheckEmbankmentGeometry(const CVeldoApp& app, int nEmbankLayers, int nFoundLayers,
                                       double dLengthFactor) {
    const auto nEs = static_cast<std::size_t>(std::clamp(nEmbankLayers, 0, kMaxEmbankLayers));
    const auto nFs = static_cast<std::size_t>(std::clamp(nFoundLayers, 0, kMaxFoundLayers));
    const auto& x1 = app.m_dEmbX1;
    const auto& x2 = app.m_dEmbX2;
    auto fail = [](int nCode, CMessagePrefix ePrefix, int nNumber,
                   std::initializer_list<CMessageValue> values) {
        return CGeometryCheck{nCode, NumberedMessage(ePrefix, nNumber, values)};
    };

    for (std::size_t i = 1; i < nEs; ++i) {
        if (x1[i] > x1[i - 1])
            return fail(401 + static_cast<int>(i), E, 1014, {static_cast<int>(i) + 1});
    }
    for (std::size_t i = 1; i < nEs; ++i) {
        if (x2[i] < x2[i - 1])
            return fail(501 + static_cast<int>(i), E, 1015, {static_cast<int>(i) + 1});
    }
    const auto nEmbMerged =
        static_cast<std::size_t>(std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints));
    for (std::size_t i = 0; i + 1 < nEs; ++i) {
        for (std::size_t j = 0; j < nEmbMerged; ++j) {
            const double x = app.m_dEmbMergedX[j];
            if (app.m_dEmbZAtMergedX[i][j] > app.m_dEmbZAtMergedX[i + 1][j] && x1[i] < x &&
                x < x2[i]) {
                const int n = static_cast<int>(i) + 1;
                return fail(600 + n, W, 1005, {n, n + 1, x * dLengthFactor});
            }
        }
    }
    for (std::size_t i = 0; i < nEs; ++i) {
        if (app.m_dEmbXSaved[i][0] < x1[i])
            return fail(701 + static_cast<int>(i), W, 1006, {static_cast<int>(i) + 1});
    }
    for (std::size_t i = 0; i < nEs; ++i) {
        const int n = std::min(app.m_nEmbPtsSaved[i], kEmbankPoints);
        if (n >= 1 && app.m_dEmbXSaved[i][static_cast<std::size_t>(n - 1)] > x2[i])
            return fail(801 + static_cast<int>(i), W, 1007, {static_cast<int>(i) + 1});
    }
    // Entry 0 holds real elevations too (the soil editors put each soil's first point there),
    // but its abscissa is a sentinel; a failure there is reported at entry 1, where the same
    // first points lie.
    const auto nFoundMerged =
        static_cast<std::size_t>(std::clamp(app.m_nFoundMergedX, 0, kFoundSlots - 1));
    for (std::size_t i = 0; i + 1 < nFs; ++i) {
        for (std::size_t j = 0; j <= nFoundMerged; ++j) {
            if (app.m_dFoundZAtMergedX[i][j] < app.m_dFoundZAtMergedX[i + 1][j]) {
                const double x = app.m_dFoundMergedX[j == 0 ? 1 : j];
                const int n = static_cast<int>(i) + 1;
                return fail(900 + n, W, 1008, {n, n + 1, x * dLengthFactor});
            }
        }
    }
    return {};
}

namespace {

// Indices 0 to n - 1 ordered by key, the key that precedes (bPrecedes) first, the lower index
// first among equals.
template <class Precedes>
void OrderFootings(const std::array<double, kMaxFootings>& keys, std::size_t n,
                   CFixedArray<int, kMaxFootings>& order, Precedes bPrecedes) {
    std::array<bool, kMaxFootings> taken{};
    for (std::size_t out = 0; out < n; ++out) {
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!taken[i] && (best == n || bPrecedes(keys[i], keys[best])))
                best = i;
        }
        taken[best] = true;
        order[out] = static_cast<int>(best);
    }
}

} // namespace

void UpdateFootingOrders(CVeldoApp& app) {
    const auto n = static_cast<std::size_t>(std::clamp(app.m_nFootings, 0, kMaxFootings));
    double dMax = 0.0;
    std::array<double, kMaxFootings> lowerEdge{};
    std::array<double, kMaxFootings> rightEdge{};
    for (std::size_t i = 0; i < n; ++i) {
        dMax = std::max(dMax, app.m_dFootingQ[i]);
        lowerEdge[i] = app.m_dFootingY[i] - app.m_dFootingB[i] / 2;
        rightEdge[i] = app.m_dFootingX[i] + app.m_dFootingL[i] / 2;
    }
    app.m_dMaxFootingLoad = dMax;
    OrderFootings(lowerEdge, n, app.m_nFootingOrderY, [](double a, double b) { return a > b; });
    OrderFootings(rightEdge, n, app.m_nFootingOrderX, [](double a, double b) { return a < b; });
}

std::optional<CCheckMessage> CheckSubLayerPercentages(CVeldoApp& app) {
    const int nLayers = std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < nLayers; ++i) {
        const auto L = static_cast<std::size_t>(i);
        if (app.m_bLayerConsolidates[L] != 1)
            continue;
        app.m_nInhomogeneousLayer = i + 1;
        const int n = app.m_nSubLayerCount[L];
        int nSum = 0;
        for (int k = 0; k < std::min(n, kSubLayers); ++k)
            nSum += app.m_nSubLayerPercent[L][static_cast<std::size_t>(k)];
        // More sub-layers than a layer can hold would let the runs index past the table.
        if (n < 1 || n > kSubLayers || nSum != 100)
            return Refuse(E, 2082, {i + 1, n, nSum});
    }
    return std::nullopt;
}

std::optional<CCheckMessage> CheckDrainDiameter(int bCalcPvd, int bDwComputed) {
    if (bCalcPvd == 1 && bDwComputed == 0)
        return Refuse(E, 1304);
    return std::nullopt;
}
