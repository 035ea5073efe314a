// The date text of the project identification.
#include "app/core/AscTime.h"

#include <gtest/gtest.h>

namespace {

TEST(AscTime, WritesTheCLibraryLayoutInEnglish) {
    const struct {
        int nYear, nMonth, nDay, nWeekday, nHour, nMinute, nSecond;
        const char* sExpected; // from the asctime layout "%.3s %.3s%3d %.2d:%.2d:%.2d %d"
    } cases[] = {
        {2026, 11, 14, 1, 10, 41, 23, "Mon Dec 14 10:41:23 2026"},
        {1970, 0, 1, 4, 0, 0, 0, "Thu Jan  1 00:00:00 1970"},
        {2000, 1, 29, 2, 23, 5, 9, "Tue Feb 29 23:05:09 2000"},
    };
    for (const auto& c : cases) {
        std::tm time{};
        time.tm_year = c.nYear - 1900;
        time.tm_mon = c.nMonth;
        time.tm_mday = c.nDay;
        time.tm_wday = c.nWeekday;
        time.tm_hour = c.nHour;
        time.tm_min = c.nMinute;
        time.tm_sec = c.nSecond;
        EXPECT_EQ(AscTimeText(time), c.sExpected);
        EXPECT_EQ(AscTimeText(time).size(), 24u);
    }
}

} // namespace
