/*
 * Builds project-file bytes, low byte first, apart from the code under test. CByteBuilder appends
 * int32s, doubles and length-prefixed texts. CFromApp and CGenerated add the per-element calls (I,
 * C, D, S for members, RI, RD, RS for reserved items), and BuildProjectFile walks the items in
 * file order, calling them on whichever source it is given. The same walk therefore yields either
 * a project's own file or a made-up one of the same shape. Bytes accumulate and are never cleared,
 * so each source object serves one walk, and Bytes() is read after it.
 */
#pragma once
// An independent byte builder of project files for the tests: the item list transcribed once
// more, as plain loops, straight from the file format, without the code under test (apart
// from the text conversion, which Cp1252Test checks on its own).
//
// BuildProjectFile(source, app, layout, version, newerThan) lays out the items that a file of
// version `layout` holds and whose first version is above `newerThan`; the int32 of item 2 is
// `version` (a file may claim 7 or -2 and still be laid out as 6 or 0). The source decides the
// values: CFromApp takes them from a project, CGenerated makes up a fresh value for every
// element, valid for the counts, so that every member is set apart from its neighbours.

#include "app/core/VeldoApp.h"
#include "app/core/file/Cp1252.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

class CByteBuilder {
public:
    // The cast to uint32 writes negative values in two's complement: -1 gives FF FF FF FF, the
    // m_nGeometryType bytes the default-file test expects.
    void Int(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    // bit_cast keeps the exact IEEE 754 bit pattern, so any finite double comes back equal after a
    // read. Raw writes it low byte first whatever the host's byte order.
    void Double(double v) { Raw(std::bit_cast<std::uint64_t>(v), 8); }
    // Bytes as they stand in the file, with the counted-string prefix.
    void Text(const std::string& bytes) {
        const std::size_t n = bytes.size();
        // Three prefix widths: under 255 one byte (12 gives 0C); 255 to 65533 FF then two bytes
        // (300 gives FF 2C 01); from 65534 FF FF FF then four bytes (65536 gives FF FF FF 00 00 01
        // 00, as in the TextPastTheEnd case).
        if (n < 255) {
            Raw(n, 1);
        } else if (n < 65534) {
            Raw(0xFF, 1), Raw(n, 2);
        } else {
            Raw(0xFF, 1), Raw(0xFFFF, 2), Raw(n, 4);
        }
        m_bytes += bytes;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    // Emits only the lowest `count` bytes of v, least significant first, and drops any higher
    // ones; Raw(300, 2) writes 2C 01.
    void Raw(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i)
            m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    std::string m_bytes;
};

// Values from a project; item 1 from the program's tag (as the writer does) or from the tag of
// the file last read (to compare with a file that was read).
class CFromApp : public CByteBuilder {
public:
    // fileTag picks which label Tag writes: the program's own, or the one kept from the file last
    // read.
    explicit CFromApp(bool fileTag = false) : m_bFileTag(fileTag) {}
    void Tag(const CVeldoApp& a) {
        // The prefix counts the converted Windows-1252 bytes, not the UTF-8 ones.
        Text(Utf8ToCp1252(m_bFileTag ? a.m_sFileUpdateLabel : a.m_sUpdateLabel));
    }
    void I(int v) { Int(v); }
    // The maximum is ignored, so an out-of-range count is written as it stands; the refusal tests
    // rely on this to make files with 51 layers or 101 footings.
    void C(int v, int /*max*/) { Int(v); }
    void D(double v) { Double(v); }
    void S(const std::string& utf8) { Text(Utf8ToCp1252(utf8)); }
    void RI(int v) { Int(v); }
    void RD(double v) { Double(v); }
    // Unlike S, the reserved text is written without conversion.
    void RS(const std::string& v) { Text(v); }

private:
    bool m_bFileTag;
};

// Made-up values: every element its own. Counts lie in 0..max (indices too); texts are raw
// bytes of any value and of lengths across the one- and three-byte prefixes. With junkReserved,
// reserved items carry other values than the writer's, which a reader must ignore; the values
// of members do not depend on it.
class CGenerated : public CByteBuilder {
public:
    // Member values and reserved junk come from separate engines (seed and seed + 1). Turning
    // junkReserved on therefore never shifts the member sequence, which is why a junk file and a
    // plain file of one seed hold the same members.
    CGenerated(unsigned seed, bool junkReserved)
        : m_random(seed), m_reserved(seed + 1), m_bJunk(junkReserved) {}
    // The tag is "Tag " followed by a number from 0 to 999.
    void Tag(const CVeldoApp&) { Text("Tag " + std::to_string(m_random() % 1000)); }
    // The full 32-bit output is reinterpreted, so any int32 can appear, negatives included.
    void I(int) { Int(static_cast<std::int32_t>(m_random())); }
    // Uses max + 1 so that max itself can occur: with max 50 the count lies in 0..50, never
    // negative.
    void C(int, int max) { Int(static_cast<int>(m_random() % (max + 1))); }
    void D(double) {
        std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
        // Mantissa in [-1, 1) scaled by 2^e, e from -30 to 30; 0.5 with e = 3 gives 4.0. The
        // result is always finite, so a round trip compares equal.
        Double(std::ldexp(mantissa(m_random), static_cast<int>(m_random() % 61) - 30));
    }
    void S(const std::string&) {
        // One time in four the length is 250..259, straddling the 255 boundary between the
        // one-byte and three-byte prefixes; otherwise it is 0..39.
        const std::size_t length = m_random() % 4 == 0 ? 250 + m_random() % 10 : m_random() % 40;
        std::string bytes(length, '\0');
        for (char& c : bytes)
            c = static_cast<char>(m_random() & 0xFF);
        Text(bytes);
    }
    // With junk, an arbitrary int32 from the reserved engine; otherwise the writer's value v.
    void RI(int v) { Int(m_bJunk ? static_cast<std::int32_t>(m_reserved()) : v); }
    // Junk doubles are a whole number 0..999 plus 0.5, for example 42.5.
    void RD(double v) { Double(m_bJunk ? static_cast<double>(m_reserved() % 1000) + 0.5 : v); }
    void RS(const std::string& v) {
        Text(m_bJunk ? "junk " + std::to_string(m_reserved() % 100) : v);
    }

private:
    std::mt19937 m_random;
    std::mt19937 m_reserved;
    bool m_bJunk;
};

// Src must provide Tag, I, C, D, S, RI, RD, RS and Int. Calls are made in file order, so
// reordering any of them changes the bytes.
template <class Src>
void BuildProjectFile(Src& s, const CVeldoApp& a, int layout, int version, int newerThan = -1) {
    // An item is written when the layout holds it and it is newer than newerThan. Layout 6 with
    // newerThan 3 keeps only items of versions 4, 5 and 6; the default of -1 keeps every item up
    // to the layout.
    const auto in = [&](int from) { return from <= layout && from > newerThan; };
    if (in(0)) {
        s.Tag(a);
        // The version goes through Int rather than I, so CGenerated writes the stored number as
        // given (7 or -2 on a layout of 6 or 0) instead of a random one.
        s.Int(version);
    }
    if (in(0)) {
        s.RS("");                  // 3
        s.I(a.m_bCaretUnitLabels); // 4
        s.I(a.m_nReserved1);       // 5
        // The comma operator evaluates left to right, so these calls keep file order just as
        // separate statements would.
        s.I(a.m_nReserved2), s.I(a.m_nReserved3), s.I(a.m_nReserved4), s.I(a.m_nReserved5),
            s.I(a.m_nReserved6); // 6
        for (const std::string* f :
             {&a.m_sShowWaitNote, &a.m_sShowReserved2, &a.m_sShowStagedHelp, &a.m_sShowHowToHelp,
              &a.m_sShowSimpleComplexHelp, &a.m_sShowCvNote, &a.m_sShowReserved7,
              &a.m_sShowMsPaintNote, &a.m_sShowLogoNote, &a.m_sShowReserved10})
            s.S(*f);          // 7
        s.I(a.m_nSnapMode);   // 8
        s.D(a.m_dSavedScale); // 9
        for (const std::string* t :
             {&a.m_sCompanyName, &a.m_sCompanyStreet, &a.m_sCompanyAddress3, &a.m_sCompanyCity,
              &a.m_sCompanyState, &a.m_sCompanyZip, &a.m_sCompanyCountry, &a.m_sProjectTitle,
              &a.m_sProjectNumber, &a.m_sProjectNumber2, &a.m_sCompanyPhone, &a.m_sCompanyFax,
              &a.m_sCompanyEmail, &a.m_sProjectDescription, &a.m_sClient, &a.m_sStationNumber,
              &a.m_sDesignerName, &a.m_sProjectDate})
            s.S(*t);                                                                // 10
        s.I(a.m_nGeometryType), s.I(a.m_nGeometryReserved), s.I(a.m_bInputTouched); // 11
        // Colours interleave: foundation colour i, then embankment colour i.
        for (int i = 0; i < 10; ++i)
            s.I(a.m_nFoundColor[i]), s.I(a.m_nEmbankColor[i]);                            // 12
        s.C(a.m_nFoundLayers, 50), s.C(a.m_nEmbankLayers, 20), s.I(a.m_bComplexGeometry); // 13
    }
    if (in(2))
        s.I(a.m_nWaterMode); // 14
    // Version 3 added a count plus 500 doubles; in the default file the doubles run from byte 238
    // to 4,237.
    if (in(3)) {
        s.C(a.m_nFootings, 100); // 15
        // All 100 slots are written whatever the count, so a layout's size varies only with its
        // texts.
        for (int i = 0; i < 100; ++i)
            s.D(a.m_dFootingL[i]), s.D(a.m_dFootingB[i]), s.D(a.m_dFootingX[i]),
                s.D(a.m_dFootingY[i]), s.D(a.m_dFootingQ[i]); // 16
    }
    if (in(0)) {
        s.I(a.m_nUnits); // 17
        for (int i = 0; i < 50; ++i)
            s.D(a.m_dFoundElevCL[i]), s.D(a.m_dFoundUnitWeight[i]), s.D(a.m_dFoundReserved1[i]),
                s.D(a.m_dFoundReserved2[i]), s.S(a.m_sFoundDescription[i]); // 18
        for (int i = 0; i < 20; ++i)
            s.D(a.m_dEmbankCrest[i]), s.D(a.m_dEmbankUnitWeight[i]), s.D(a.m_dEmbankReserved1[i]),
                s.D(a.m_dEmbankReserved2[i]),
                s.S(a.m_sEmbankDescription[i]); // 19
        for (int i = 0; i < 50; ++i)
            s.D(a.m_dFoundPoisson[i]);                                       // 20
        s.D(a.m_dEmbankWidth), s.D(a.m_dEmbankSlope), s.D(a.m_dCenterLineX); // 21
        for (int i = 0; i < 115; ++i)
            s.D(a.m_dSimpleSectionX[i]); // 22
        // Row-major: element (r, c) sits (r × 115 + c) × 8 bytes after the item's start.
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 115; ++c)
                s.D(a.m_dSimpleFoundZ[r][c]); // 23
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 115; ++c)
                s.D(a.m_dSimpleEmbankZ[r][c]);                     // 24
        s.I(a.m_nSimpleSectionFirst), s.I(a.m_nSimpleSectionLast); // 25
        for (int i = 0; i < 6; ++i)
            s.D(a.m_dStressDomain[i]); // 26
        s.I(a.m_nNodeMode);            // 27
        for (int i = 0; i < 4; ++i)
            s.C(a.m_nNodeCount[i], 50);
        for (int i = 0; i < 4; ++i)
            s.I(a.m_nAccuracy[i]);
        s.I(a.m_bWaterPresent);
        s.D(a.m_dGammaWater);          // 28
        s.C(a.m_nPhreaticPoints, 114); // 29
    }
    if (in(2))
        s.C(a.m_nPressurePoints, 115); // 30
    if (in(0)) {
        for (int i = 0; i < 10; ++i)
            s.D(a.m_dSimpleWaterX[i]), s.D(a.m_dSimpleWaterZ[i]); // 31
        for (int i = 0; i < 115; ++i)
            s.D(a.m_dSimpleRunX[i]); // 32
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 115; ++c)
                s.D(a.m_dSimpleRunFoundZ[r][c]); // 33
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 115; ++c)
                s.D(a.m_dSimpleRunEmbankZ[r][c]);          // 34
        s.I(a.m_nSimpleRunFirst), s.I(a.m_nSimpleRunLast); // 35
        for (int i = 0; i < 115; ++i)
            s.D(a.m_dSimpleWaterZAtX[i]);                    // 36
        // CGenerated keeps the reference node within 0..113, the range the reader accepts.
        s.C(a.m_nRefNode, 113), s.C(a.m_nFoundMergedX, 114); // 37
        for (int j = 0; j < 50; ++j)
            s.C(a.m_nFoundPtsSaved[j], 114), s.C(a.m_nFoundPtsWork[j], 114); // 38
        s.C(a.m_nEmbMergedX, 100);                                           // 39
        for (int k = 0; k < 20; ++k)
            s.C(a.m_nEmbPtsSaved[k], 100), s.C(a.m_nEmbPtsWork[k], 100);    // 40
        s.C(a.m_nGeomFoundationLayers, 50), s.C(a.m_nGeomEmbankLayers, 20); // 41
    }
    if (in(4))
        s.C(a.m_nGeomFootings, 100); // 42
    if (in(0)) {
        s.D(a.m_dDrawScale), s.D(a.m_dRefX), s.D(a.m_dRefZ), s.D(a.m_dGeomSpare1),
            s.D(a.m_dGeomSpare2); // 43
        for (int i = 0; i < 115; ++i)
            s.D(a.m_dFoundMergedX[i]); // 44
        // Five doubles per cell, 40 bytes. Item 45 starts at byte 140,360, so byte 300,000 is
        // (300,000 − 140,360) / 40 = 3,991 cells in, which is cell (34, 81) because 34 × 115 + 81
        // = 3,991.
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 115; ++c)
                s.D(a.m_dFoundXSaved[r][c]), s.D(a.m_dFoundZSaved[r][c]),
                    s.D(a.m_dFoundXWork[r][c]), s.D(a.m_dFoundZAtMergedX[r][c]),
                    s.D(a.m_dFoundZWork[r][c]); // 45
        for (int p = 0; p < 115; ++p)
            s.D(a.m_dPhreaticX[p]), s.D(a.m_dPhreaticZ[p]), s.D(a.m_dWaterZAtMergedX[p]); // 46
    }
    if (in(2))
        for (int p = 0; p < 115; ++p)
            s.D(a.m_dPressureZ[p]), s.D(a.m_dPressureU[p]); // 47
    if (in(0)) {
        for (int i = 0; i < 100; ++i)
            s.D(a.m_dEmbMergedX[i]); // 48
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 100; ++c)
                s.D(a.m_dEmbXSaved[r][c]), s.D(a.m_dEmbZSaved[r][c]), s.D(a.m_dEmbXWork[r][c]),
                    s.D(a.m_dEmbZWork[r][c]), s.D(a.m_dEmbZAtMergedX[r][c]),
                    s.I(a.m_nEmbGroundNodeIndex[r][c]); // 49
        for (int k = 0; k < 20; ++k)
            s.D(a.m_dEmbX1[k]), s.D(a.m_dEmbX2[k]); // 50
        for (int k = 0; k < 20; ++k)
            s.D(a.m_dEmbZ1[k]), s.D(a.m_dEmbZ2[k]); // 51
        s.D(a.m_dEmbCrestLengthY), s.D(a.m_dEmbEndSlopeAngle), s.D(a.m_dIsometricScale),
            s.D(a.m_dBirdEyeScale); // 52
        s.I(a.m_nFdScheme);         // 53
        // Per layer: two int32s then five doubles, 48 bytes.
        for (int j = 0; j < 50; ++j)
            s.I(a.m_bLayerConsolidates[j]), s.I(a.m_bLayerOverConsolidated[j]), s.D(a.m_dOcr[j]),
                s.D(a.m_dCc[j]), s.D(a.m_dCr[j]), s.D(a.m_dE0[j]), s.D(a.m_dCv[j]); // 54
    }
    if (in(2)) {
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 11; ++c)
                s.D(a.m_dCvAtTime[r][c]); // 55
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 100; ++c)
                s.D(a.m_dCvStageTable[r][c]); // 56
    }
    // Items 57 to 59 appear from version 1 on.
    if (in(1)) {
        s.I(a.m_bPreconsolidationByPop); // 57
        for (int j = 0; j < 50; ++j)
            s.D(a.m_dPopTop[j]), s.D(a.m_dPopBottom[j]); // 58
        s.S(a.m_sLogoPath);                              // 59
    }
    if (in(0)) {
        for (int j = 0; j < 50; ++j)
            s.I(a.m_nDrainage[j]); // 60
        s.D(a.m_dSettleFromX), s.D(a.m_dSettleToX), s.C(a.m_nSettlePointsX, 50),
            s.D(a.m_dSettleFromY), s.D(a.m_dSettleToY), s.C(a.m_nSettlePointsY, 50),
            s.D(a.m_dSectionX), s.D(a.m_dSectionY);                       // 61
        s.D(a.m_dTimeRateDays), s.D(a.m_dTimeRateU), s.I(a.m_nUe0Source); // 62
        s.I(a.m_bCalcConsolidation), s.I(a.m_bCalcShearStrength);         // 63
        // Each layer gets its count and then all ten pairs, whatever the count.
        for (int j = 0; j < 50; ++j) {
            s.C(a.m_nUserUe0Points[j], 10);
            for (int k = 0; k < 10; ++k)
                s.D(a.m_dUserUe0ZH[j][k]), s.D(a.m_dUserUe0[j][k]);
        } // 64
        for (int i = 0; i < 100; ++i)
            s.C(a.m_nStageLayers[i], 20), s.D(a.m_dStageDays[i]); // 65
        s.C(a.m_nStages, 100);                                    // 66
        for (int j = 0; j < 50; ++j)
            s.D(a.m_dShearS[j]), s.D(a.m_dShearM[j]); // 67
        s.I(a.m_bCalcPvd);                            // 68
        for (int j = 0; j < 50; ++j)
            s.I(a.m_nPvdLayerReserved[j]); // 69
        for (int j = 0; j < 50; ++j)
            s.I(a.m_bPvdInstalled[j]);
        s.I(a.m_nPvdPattern), s.D(a.m_dPvdSpacingSquare), s.D(a.m_dPvdSpacingTriangle),
            s.D(a.m_dPvdInfluenceDiameter); // 70
        for (int j = 0; j < 50; ++j)
            s.D(a.m_dCh[j]);                                                                // 71
        s.I(a.m_bDwComputed), s.I(a.m_bFsVisited), s.I(a.m_bFrVisited), s.I(a.m_nDwMethod); // 72
        s.D(a.m_dDwEntered), s.D(a.m_dDrainWidth), s.D(a.m_dDrainThickness), s.D(a.m_dDw),
            s.D(a.m_dFn); // 73
        s.I(a.m_nFsMethod), s.D(a.m_dFsEntered), s.D(a.m_dKhOverKs), s.D(a.m_dMandrelDiameter),
            s.D(a.m_dDsOverDm), s.D(a.m_dFs); // 74
        s.I(a.m_nFrMethod), s.D(a.m_dFrFraction), s.D(a.m_dKh), s.D(a.m_dQw),
            s.D(a.m_dFrCoefOneWay), s.D(a.m_dFrCoefTwoWay); // 75
        s.I(a.m_bCalcCreep), s.D(a.m_dCreepT2T1);           // 76
        for (int j = 0; j < 50; ++j)
            s.D(a.m_dCalphaOverCc[j]), s.D(a.m_dCreepSs[j]); // 77
        s.I(a.m_bCalcElastic);                               // 78
        for (int j = 0; j < 50; ++j)
            s.D(a.m_dYoungModulus[j]);
        s.D(a.m_dElasticHi);
        for (int r = 0; r < 15; ++r)
            s.D(a.m_dSettleHistX[r]), s.D(a.m_dSettleHistY[r]), s.D(a.m_dSettleHistSc[r]),
                s.D(a.m_dSettleHistDays[r]), s.D(a.m_dSettleHistActual[r]),
                s.D(a.m_dSettleHistUave[r]), s.S(a.m_sSettleHistDesc[r]); // 79
        for (int r = 0; r < 15; ++r)
            s.D(a.m_dStageHistX[r]), s.D(a.m_dStageHistY[r]), s.D(a.m_dStageHistSc[r]),
                s.D(a.m_dStageHistDays[r]), s.D(a.m_dStageHistActual[r]),
                s.D(a.m_dStageHistUave[r]), s.S(a.m_sStageHistDesc[r]); // 80
        for (int i = 0; i < 20; ++i)
            s.I(a.m_bPrintSection[i]); // 81
    }
    // Version 6 sub-layer table: 50 × 10 cells, each two int32s and seven doubles (64 bytes),
    // 32,000 bytes in all, followed by the 50 counts.
    if (in(6)) {
        for (int j = 0; j < 50; ++j)
            for (int k = 0; k < 10; ++k)
                s.I(a.m_nSubLayerOverConsolidated[j][k]), s.D(a.m_dSubLayerCc[j][k]),
                    s.D(a.m_dSubLayerCr[j][k]), s.D(a.m_dSubLayerE0[j][k]),
                    s.D(a.m_dSubLayerCv[j][k]), s.I(a.m_nSubLayerPercent[j][k]),
                    s.D(a.m_dSubLayerOcr[j][k]), s.D(a.m_dSubLayerPopTop[j][k]),
                    s.D(a.m_dSubLayerPopBottom[j][k]); // 82
        for (int j = 0; j < 50; ++j)
            s.C(a.m_nSubLayerCount[j], 10); // 83
    }
    if (in(0)) {
        s.I(a.m_bPrintLogo), s.I(a.m_bCvVaries); // 84
        // The writer's reserved ints are 0 (items 85, 86, 88) and 100 (item 89); CGenerated with
        // junk replaces every one of them.
        s.RI(0);                                 // 85
        for (int i = 0; i < 20; ++i)
            s.RI(0);                                                                        // 86
        s.I(a.m_bE0NotGiven), s.I(a.m_nConsolLayerModel), s.C(a.m_nInhomogeneousLayer, 50); // 87
        for (int i = 0; i < 174; ++i)
            s.RI(0); // 88
        for (int i = 0; i < 200; ++i)
            s.RI(100);          // 89
        s.D(a.m_dUaveComplete); // 90
        // 199 zero doubles here, then 200 of 100.0.
        for (int i = 0; i < 199; ++i)
            s.RD(0.0); // 91
        for (int i = 0; i < 200; ++i)
            s.RD(100.0); // 92
    }
    // Version 5 texts: one empty, then seven "Not Used" of 9 bytes each (prefix 08 plus eight
    // characters), which end the default file.
    if (in(5)) {
        s.RS(""); // 93
        for (int i = 0; i < 7; ++i)
            s.RS("Not Used"); // 94
    }
}
