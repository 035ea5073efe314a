/*
 * Formats a std::tm as asctime-style text from fixed English day and month names, so the result
 * never depends on the locale.
 */
#include "app/core/AscTime.h"

#include "app/core/NumberText.h"

#include <array>

std::string AscTimeText(const std::tm& time) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The remainder keeps an out-of-range field inside the table: a tm_wday of 9 gives index 2,
    // "Tue", rather than a read past the array.
    const auto nDay = static_cast<std::size_t>(time.tm_wday) % kDays.size();
    const auto nMonth = static_cast<std::size_t>(time.tm_mon) % kMonths.size();
    // tm_year counts years from 1900, hence the addition before printing.
    return std::string(kDays[nDay]) + " " + kMonths[nMonth] + IntText(time.tm_mday, 1, 3) + " " +
           IntText(time.tm_hour, 2, 0) + ":" + IntText(time.tm_min, 2, 0) + ":" +
           IntText(time.tm_sec, 2, 0) + " " + IntText(1900 + time.tm_year);
}
