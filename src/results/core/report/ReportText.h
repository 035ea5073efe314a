#pragma once
// Texts of the printed report that are worked out rather than written: the project description
// on the cover page and the project file path in the header and on the cover, cut to length by
// counting characters (not by measuring them), texts wrapped to a measured width, and the scale
// of a reduced geometry drawing. Texts are UTF-8; a character is one code point.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The description in at most 6 lines of at most 70 characters. A line that is not the rest of
// the text breaks at the last blank among its 40th to 70th character after its start (the
// blank is dropped), or hard after 70 characters when there is none; text beyond the sixth
// line is not printed.
std::vector<std::string> WrapDescription(std::string_view sText);

// sText in at most nMaxLines lines no wider than nWidth by textWidth: a text that fits is one line
// as it stands; else a line breaks at the last blank before which it fits (the blank is dropped),
// or hard after its last character that fits when no blank lies within it (one character at
// least). Text beyond the last line is not printed. No character being narrower than a unit of
// width, a line holds at most nWidth characters, however long the text.
std::vector<std::string> WrapToWidth(std::string_view sText, int nWidth,
                                     const std::function<int(std::string_view)>& textWidth,
                                     std::size_t nMaxLines);

// sText when it has at most nLimit characters; else its first nHead characters, sGap and its
// last nTail characters.
std::string ShortenText(std::string_view sText, std::size_t nLimit, std::size_t nHead,
                        std::string_view sGap, std::size_t nTail);

// The line under the geometry page's title when the section is drawn smaller than the saved
// scale, dTwipsPerMetre being the scale used: the ratio to the nearest whole number and the
// length of section on a centimetre (SI, nUnits 0) or an inch of paper, e.g. "Scale 1 : 2180
// (1 cm = 21.80 m), reduced from the saved scale to fit the section on the page".
std::string ReducedScaleText(double dTwipsPerMetre, int nUnits);
