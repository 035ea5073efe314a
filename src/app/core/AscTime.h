#pragma once
// Dates as the C library's asctime writes them, in English whatever the locale:
// "Mon Dec 14 09:05:03 2026" (24 characters, the day of the month padded with a blank).

#include <ctime>
#include <string>

std::string AscTimeText(const std::tm& time);
