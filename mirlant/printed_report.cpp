// The printed report's bytes.
#include "printed_report.hpp"

#include "consult/index_file.hpp"

namespace mirlant {
namespace {

// Formats the report's opening, rows and closing as strings for the caller to send; nothing is
// written here.
constexpr const char* kLineEnd = "\r\n";

// The last two decimal digits, with a leading zero.
std::string twoDigits(int value) {
    // Expects a value of 0 or more; a year such as 1987 gives 87.
    const int v = value % 100;
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

std::string starLine() {
    return ' ' + std::string(77, '*');
}

}  // namespace

std::string printedDate(const platform::DateTime& when) {
    return twoDigits(when.month) + '/' + twoDigits(when.day) + '/' + twoDigits(when.year);
}

std::string printedTime(const platform::DateTime& when) {
    // Hour 0 becomes 12 am, 12 stays 12 pm and 13 becomes 01 pm.
    const int hour = when.hour % 12 == 0 ? 12 : when.hour % 12;
    return twoDigits(hour) + ':' + twoDigits(when.minute) + (when.hour < 12 ? " am" : " pm");
}

std::string_view reportOpening() {
    // One carriage return is enough for both line feeds, as the second starts at the left margin
    // already.
    return "\r\n\n";
}

std::string reportRow(std::string_view row) {
    return consult::compressBlanks(row) + kLineEnd;
}

std::string reportClosing(const platform::DateTime& when) {
    return kLineEnd + starLine() + kLineEnd + " END OF MIRLANT REPORT -- " + printedDate(when) +
           " -- " + printedTime(when) + kLineEnd + starLine() + kLineEnd + "\n";
}

}  // namespace mirlant
