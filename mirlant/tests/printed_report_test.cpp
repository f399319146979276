// The printed report's bytes: blank compression, date and time, and the whole stream of a report.
#include "mirlant/printed_report.hpp"

#include <gtest/gtest.h>

namespace mirlant {
namespace {

TEST(PrintedReport, ARowGoesOutWithItsBlankRunsAsTabsAndCrLf) {
    const struct {
        std::string_view row;
        std::string_view printed;
    } cases[] = {
        {"ab          c", "ab\t    c"},
        {"        ", "\t"},
        {"       x", "       x"},    // a run that ends short of the stop
        {"abcdefg h", "abcdefg h"},  // a single blank before a stop stays a blank
        {"abcdef  gh", "abcdef\tgh"},
        {"a                      ", "a\t\t       "},  // short run at the end stays
        {"x               y", "x\t\ty"},
        {"", ""},
        {"no blanks", "no blanks"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reportRow(c.row), std::string(c.printed) + "\r\n") << '"' << c.row << '"';
    }
}

TEST(PrintedReport, DateAndTwelveHourTime) {
    const struct {
        platform::DateTime when;
        std::string_view date;
        std::string_view time;
    } cases[] = {
        {{1991, 3, 5, 0, 5, 0}, "03/05/91", "12:05 am"},
        {{1999, 12, 31, 12, 30, 59}, "12/31/99", "12:30 pm"},
        {{2000, 1, 9, 13, 7, 0}, "01/09/00", "01:07 pm"},
        {{2024, 10, 22, 11, 59, 0}, "10/22/24", "11:59 am"},
        {{2024, 10, 22, 23, 0, 0}, "10/22/24", "11:00 pm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printedDate(c.when), c.date);
        EXPECT_EQ(printedTime(c.when), c.time);
    }
}

TEST(PrintedReport, ClosingLinesAroundTheEndBanner) {
    const std::string stars = ' ' + std::string(77, '*');
    EXPECT_EQ(reportOpening(), "\r\n\n");
    EXPECT_EQ(reportRow(""), "\r\n");
    EXPECT_EQ(reportRow(std::string(80, 'w')), std::string(80, 'w') + "\r\n");
    EXPECT_EQ(reportClosing({1991, 3, 5, 13, 7, 0}),
              "\r\n" + stars + "\r\n END OF MIRLANT REPORT -- 03/05/91 -- 01:07 pm\r\n" + stars +
                  "\r\n\n");
}

}  // namespace
}  // namespace mirlant
