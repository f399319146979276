// Appending text to a report, whole appends or nothing.
#include "report_text.hpp"

#include <algorithm>

namespace consult {

// Splits the text into views and counts them before copying any into the rows, so an append that
// does not fit leaves the rows as they were.
bool ReportText::append(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<std::string_view> lines;
    for (;;) {
        const auto newline = text.find('\n');
        // With no newline left, min picks the width and substr stops at the text's end.
        lines.push_back(text.substr(0, std::min(newline, static_cast<std::size_t>(kReportWidth))));
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    if (rows_.size() + lines.size() > static_cast<std::size_t>(kReportCapacity)) {
        overflowed_ = true;
        return false;
    }
    rows_.insert(rows_.end(), lines.begin(), lines.end());
    return true;
}

}  // namespace consult
