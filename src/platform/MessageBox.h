#pragma once
// Plain message boxes: file and system failures, and the refusals of data exchange. They run
// through the modal runner under the name "MessageBox", so tests answer and read them.

#include <string>

// Buttons and icon of a box, combined with |.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// The box is captioned with the application's name. Shows the text and returns the button pressed:
// IDOK, IDCANCEL, IDYES or IDNO. A box closed without a button (Escape, close box) returns
// IDCANCEL; a yes/no box returns IDNO then, and a box with OK alone IDOK.
int AfxMessageBox(const std::string& sText, unsigned nType = MB_OK);
