// Reading and writing the lines of the index file.
#include "index_file.hpp"

#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>

namespace consult {
namespace {

constexpr std::size_t kTabStop = 8;
constexpr std::size_t kMaxOffsetDigits = 10;
constexpr std::size_t kMaxCountDigits = 5;

bool hasBody(RowKind kind) {
    return kind == RowKind::kOnDemand || kind == RowKind::kSkipped;
}

// Reads an unsigned decimal of 1 to maxDigits digits from the front of text.
template <typename T>
bool takeNumber(std::string_view& text, std::size_t maxDigits, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto digits = static_cast<std::size_t>(end - text.data());
    if (ec != std::errc{} || digits == 0 || digits > maxDigits || text.front() == '-') return false;
    text.remove_prefix(digits);
    return true;
}

}  // namespace

std::string compressBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t col = 0;
    while (col < text.size()) {
        const std::size_t stop = (col / kTabStop + 1) * kTabStop;
        if (text[col] == ' ' && stop - col >= 2 && stop <= text.size() &&
            text.substr(col, stop - col).find_first_not_of(' ') == std::string_view::npos) {
            out.push_back('\t');
            col = stop;
        } else {
            out.push_back(text[col]);
            ++col;
        }
    }
    return out;
}

std::string indexLine(const StoreRow& row) {
    std::string line = row.text;
    if (hasBody(row.kind)) {
        line += '*' + std::to_string(row.offset) + ',' + std::to_string(row.lineCount);
    }
    return compressBlanks(line);
}

bool parseIndexLine(std::string_view line, int width, std::uintmax_t textSize, StoreRow& row) {
    const auto rowWidth = static_cast<std::size_t>(width);
    row = StoreRow{};
    if (line.empty() || line.front() != '*') {
        row.text = line.substr(0, rowWidth);
        return true;
    }
    const std::size_t second = line.find('*', 1);
    const std::string_view head = line.substr(0, second);
    if (head.size() > rowWidth) return false;
    row.text = head;
    // The offset and count follow the last "*", and the mark stands just before it: a keyword
    // line that itself holds a second "*" keeps its kind through the index.
    const std::size_t last = line.rfind('*');
    row.kind = keywordKind(second == std::string_view::npos ? line : line.substr(0, last));
    if (!hasBody(row.kind)) return true;
    if (second == std::string_view::npos) return false;

    std::string_view tail = line.substr(last + 1);
    std::uint32_t offset = 0;
    std::int16_t count = 0;
    if (!takeNumber(tail, kMaxOffsetDigits, offset) || tail.empty() || tail.front() != ',') {
        return false;
    }
    tail.remove_prefix(1);
    if (!takeNumber(tail, kMaxCountDigits, count)) return false;
    if (tail.find_first_not_of(' ') != std::string_view::npos || offset > textSize) return false;
    row.offset = offset;
    row.lineCount = count;
    return true;
}

StoreError writeIndexFile(const std::filesystem::path& path, const std::vector<StoreRow>& rows) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return StoreError::kCannotOpen;

    StoreError error = StoreError::kNone;
    for (const StoreRow& row : rows) {
        const std::string line = indexLine(row) + "\r\n";
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            error = StoreError::kIndexWrite;
            break;
        }
    }
    if (std::fclose(file) != 0 && error == StoreError::kNone) error = StoreError::kCannotClose;
    std::error_code ec;
    if (error == StoreError::kNone) {
        std::filesystem::rename(temporary, path, ec);
        if (ec) error = StoreError::kCannotOpen;
    }
    if (error != StoreError::kNone) std::filesystem::remove(temporary, ec);
    return error;
}

}  // namespace consult
