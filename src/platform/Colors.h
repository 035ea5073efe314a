#pragma once
// Colours as the dialogs and drawings name them: a COLORREF packs 0x00BBGGRR, so 0x80B2FF is
// red 255, green 178, blue 128. The one conversion to Qt's colour lives here.

#include <QColor>
#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GetGValue(COLORREF color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

inline QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Colours shared by many dialogs.
inline constexpr COLORREF kDialogGrey = RGB(192, 192, 192);
inline constexpr COLORREF kMessageBlue = RGB(0, 0, 153);
inline constexpr COLORREF kMessageYellow = RGB(255, 255, 0);
inline constexpr COLORREF kNoticeWhite = 0xFFFFFF;
inline constexpr COLORREF kNoticeOrange = 0x80B2FF;
