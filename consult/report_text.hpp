// The rows of a report: at most 200 rows of at most 80 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace consult {

inline constexpr int kReportCapacity = 200;
inline constexpr int kReportWidth = 80;

class ReportText {
  public:
    // Adds one row per line of the text (a newline at its very end is ignored, so "\n" adds one
    // empty row); a longer line keeps its first 80 characters. When the rows do not all fit,
    // none is added and false is returned.
    bool append(std::string_view text);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& rows() const { return rows_; }
    // True once an append was dropped for want of room.
    bool overflowed() const { return overflowed_; }

  private:
    std::vector<std::string> rows_;
    bool overflowed_ = false;
};

}  // namespace consult
