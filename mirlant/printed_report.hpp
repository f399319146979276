// The bytes of a printed report: CR LF lines with blank runs compressed to tabs, and the end
// banner with the date and time of the print.
#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.hpp"

namespace mirlant {

// "MM/DD/YY".
std::string printedDate(const platform::DateTime& when);
// "HH:MM am" on the 12-hour clock.
std::string printedTime(const platform::DateTime& when);

// What goes before the first row.
std::string_view reportOpening();
// One row as it goes to the printer: its blank runs as tabs, the way the text files are written,
// and its line end.
std::string reportRow(std::string_view row);
// What follows the last row: the closing lines around the end banner.
std::string reportClosing(const platform::DateTime& when);

}  // namespace mirlant
