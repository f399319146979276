// The bytes of a printed report: CR LF lines with blank runs compressed to tabs, and the end
// banner with the date and time of the print.
#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.hpp"

namespace mirlant {

// A row with every blank run that reaches a tab stop (every 8 columns) written as one tab; a
// single blank before a stop and a run that ends short of the next stop stay blanks.
std::string compressBlanks(std::string_view row);

// "MM/DD/YY".
std::string printedDate(const platform::DateTime& when);
// "HH:MM am" on the 12-hour clock.
std::string printedTime(const platform::DateTime& when);

// What goes before the first row.
std::string_view reportOpening();
// One row as it goes to the printer, line end included.
std::string reportRow(std::string_view row);
// What follows the last row: the closing lines around the end banner.
std::string reportClosing(const platform::DateTime& when);

}  // namespace mirlant
