#include "app/core/AscTime.h"

#include <array>
#include <cstdio>

std::string AscTimeText(const std::tm& time) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto nDay = static_cast<std::size_t>(time.tm_wday) % kDays.size();
    const auto nMonth = static_cast<std::size_t>(time.tm_mon) % kMonths.size();
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[nDay], kMonths[nMonth],
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, 1900 + time.tm_year);
    return text;
}
