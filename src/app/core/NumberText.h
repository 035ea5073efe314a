#pragma once
// Numbers as Veldo writes them into messages, labels and progress texts: with the C locale's
// point and no grouping, whatever locale the process runs under (Qt sets it from the
// environment). Every text that shows a number formats it here.

#include <functional>
#include <string>
#include <string_view>

// n in decimal, as "%d".
std::string IntText(int n);

// n with at least nDigits (1 or more) digits, zeros in front after the sign, right-aligned in a
// field of nWidth characters: as "%<nWidth>.<nDigits>d". Blanks in front fill the field; a
// longer text is never cut.
std::string IntText(int n, int nDigits, int nWidth);

// x with nDecimals (0 or more) decimals, as "%.*f" in the C locale, however large x is, except
// that a value shown as zero has no sign ("0.00" for -0.001 and for -0.0, never "-0.00"); "nan",
// "inf" or "-inf" for a value that is not finite.
std::string FixedText(double x, int nDecimals);

// Whether a and b read the same with nDecimals decimals (FixedText): two values a field shows
// alike are one value to its user.
bool SameShown(double a, double b, int nDecimals);

// The same right-aligned in a field of nWidth characters, as "%<nWidth>.<nDecimals>f": blanks
// in front fill the field; a longer text is never cut.
std::string FixedText(double x, int nDecimals, int nWidth);

// x as "%.*E" writes it in the C locale: nDecimals (0 or more) decimals after the mantissa's one
// digit, a capital E and a signed exponent of two digits or more ("1.0000E+300", "-2.50E-07");
// "nan", "inf" or "-inf" for a value that is not finite.
std::string ExponentText(double x, int nDecimals);

// x for a column nRoom wide, in the measure of width (characters, or twips of the font it is
// printed in): FixedText(x, nDecimals) where that fits, else ExponentText(x, d) with the most
// decimals d up to nDecimals that fit, else the exponent form without its plus sign and leading
// zeros ("1E300") where that fits, else the narrowest of these texts. A value that fits prints as
// it always has; one a dialog took without bound ("1.0000E+300" for 1e300) stays in its column
// instead of running across the page.
std::string FixedTextWithin(double x, int nDecimals, int nRoom,
                            const std::function<int(std::string_view)>& width);
// The same for a column of nChars characters.
std::string FixedTextWithin(double x, int nDecimals, int nChars);

// x in as few digits as read back to the same double, as "%g" would choose between fixed and
// exponent notation ("0.1", "20", "1e+308"); "nan", "inf" or "-inf" for a value that is not
// finite; "0" for -0.0. For values a user did not type, such as a damaged file's, whose size is
// unknown.
std::string GeneralText(double x);

// x rounded to six significant digits in fixed notation, without trailing zeros, or to a whole
// number where it has more than six integer digits, its integer digits grouped by thousands with
// commas: "10,763,911", "-10,000,000", "3,280.84", "0.492126"; "nan", "inf" or "-inf" for a value
// that is not finite. For the limits of ranges.
std::string GroupedText(double x);
