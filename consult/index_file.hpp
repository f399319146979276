// The index file of a recommendation text: one line per stored row, blank runs as tabs, and
// the body offset and line count after a second "*" on on-demand and skipped keyword lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "section_store.hpp"

namespace consult {

// Room a keyword line needs beyond the row width: "*", up to 10 digits, ",", up to 5 digits.
inline constexpr int kIndexExtraWidth = 17;

// Writes blanks that reach a tab stop (every 8 columns) as one tab each; a single blank just
// before a tab stop stays a blank.
std::string compressBlanks(std::string_view text);

// The index line of a row, without its line end.
std::string indexLine(const StoreRow& row);

// Parses one index line (tabs already expanded) into a row: the row text ends at a second "*",
// and a line whose part before its last "*" ends in a comma and A or M is an on-demand or
// skipped keyword line with the offset and count after that "*". False when the line cannot
// come from a sound index: a keyword longer than the width, or an on-demand or skipped keyword
// line without a valid offset (at most the text file's size) and line count.
bool parseIndexLine(std::string_view line, int width, std::uintmax_t textSize, StoreRow& row);

// Writes the index to a temporary file beside it and renames that into place, so that no
// partial index is ever left where a later load would trust it.
StoreError writeIndexFile(const std::filesystem::path& path, const std::vector<StoreRow>& rows);

}  // namespace consult
