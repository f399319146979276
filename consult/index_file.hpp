// The index file of a recommendation text: one line per stored row, blank runs as tabs, the body
// offset and line count after a second "*" on on-demand and skipped keyword lines, and a check
// line after the rows that ties the index to its text.
//
// A keyword row is written as its keyword text (up to a second "*"); what follows a "*" after it
// is the index's own. Where the text does not tell the row's kind (a resident "*NAME,A*76,3" is
// stored as "*NAME,A"; an on-demand "*A*B,A" as "*A") a letter after the "*" names it: R, A or M.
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
// after which come the kind letter where there is one and, for on-demand and skipped sections,
// the offset and line count. False when the line cannot come from a sound index: a keyword
// longer than the width, an unknown kind letter, or an on-demand or skipped keyword line
// without a valid offset and line count.
bool parseIndexLine(std::string_view line, int width, StoreRow& row);

// The line that follows the row lines of an index: a Ctrl-Z, which ends the rows for the line
// reader, then the size and hash of the text, the number of rows and a hash of the row lines'
// bytes, separated by commas, and CR LF.
std::string indexCheckLine(std::string_view rowLines, const TextCheck& text, std::size_t rowCount);

// Every text line takes at least one byte, so in a sound index each on-demand or skipped body
// starts no earlier than the lines before it could end, and the bodies and the rows after them
// still fit in the text's size.
bool bodiesFitText(const std::vector<StoreRow>& rows, std::uintmax_t textSize);

enum class IndexRead {
    Sound,
    Stale,        // not the complete index of this text: the text is to be read instead
    CannotClose,  // the index file could not be closed
};

// Reads the index of a text into rows. The index is stale unless it is a regular file, its check
// line follows the rows exactly, ends the file and matches the rows and the text, every line
// parses, the rows fit the capacity and the bodies fit the text; rows then holds no meaning.
IndexRead readIndexFile(const std::filesystem::path& path, int capacity, int width,
                        const TextCheck& text, std::vector<StoreRow>& rows);

// Writes the index to a fresh file beside it and renames that into place, so that a reader
// finds either the previous file or the whole new index. The fresh file is removed again on
// every failure.
StoreError writeIndexFile(const std::filesystem::path& path, const std::vector<StoreRow>& rows,
                          const TextCheck& text);

}  // namespace consult
