// Reading, checking and writing the index file.
#include "index_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "line_reader.hpp"

namespace consult {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxOffsetDigits = 10;
constexpr std::size_t kMaxCountDigits = 5;
// Ctrl-Z, two numbers of up to 20 digits, the checksum, two commas and CR LF.
constexpr std::size_t kCheckLineRoom = 64;

// Reads an unsigned decimal of 1 to maxDigits digits from the front of text.
template <typename T>
bool takeNumber(std::string_view& text, std::size_t maxDigits, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto digits = static_cast<std::size_t>(end - text.data());
    if (ec != std::errc{} || digits == 0 || digits > maxDigits || text.front() == '-') return false;
    text.remove_prefix(digits);
    return true;
}

// The whole file; false when it cannot be read or is longer than limit.
bool readAtMost(std::FILE* file, std::size_t limit, std::string& bytes) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (bytes.size() + n > limit) return false;
        bytes.append(buffer, n);
    }
    return std::ferror(file) == 0;
}

// Parses every row line; false at a line that does not parse or at a row past the capacity.
bool parseRows(std::FILE* file, std::size_t capacity, int width, std::vector<StoreRow>& rows) {
    LineReader reader(file, width + kIndexExtraWidth);
    std::string line;
    StoreRow row;
    while (reader.next(line)) {
        if (rows.size() >= capacity || !parseIndexLine(line, width, row)) return false;
        rows.push_back(std::move(row));
    }
    return !reader.failed();
}

bool readSoundRows(std::FILE* file, int capacity, int width, std::uintmax_t textSize,
                   std::vector<StoreRow>& rows) {
    const auto rowCapacity = static_cast<std::size_t>(capacity);
    // A file longer than a full store of the longest lines cannot fit, whatever it holds.
    const auto lineRoom = static_cast<std::size_t>(width + kIndexExtraWidth + 2);
    std::string bytes;
    if (!readAtMost(file, rowCapacity * lineRoom + kCheckLineRoom, bytes)) return false;
    // No row holds a Ctrl-Z, so the first one starts the check line, which must end the file.
    const std::string_view all(bytes);
    const std::size_t checkStart = all.find(static_cast<char>(kCtrlZ));
    if (checkStart == std::string_view::npos) return false;

    // The rows come from the bytes already read, not from a second pass over the file.
    std::FILE* memory = ::fmemopen(bytes.data(), bytes.size(), "r");
    if (memory == nullptr) return false;
    const bool parsed = parseRows(memory, rowCapacity, width, rows);
    std::fclose(memory);
    return parsed &&
           all.substr(checkStart) ==
               indexCheckLine(all.substr(0, checkStart), textSize, rows.size()) &&
           bodiesFitText(rows, textSize);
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

bool parseIndexLine(std::string_view line, int width, StoreRow& row) {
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
    if (tail.find_first_not_of(' ') != std::string_view::npos) return false;
    row.offset = offset;
    row.lineCount = count;
    return true;
}

std::string indexCheckLine(std::string_view rowLines, std::uintmax_t textSize,
                           std::size_t rowCount) {
    // 32-bit FNV-1a: cheap, and any changed, lost or added byte changes it.
    std::uint32_t hash = 2166136261U;
    for (const char c : rowLines) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
    return static_cast<char>(kCtrlZ) + std::to_string(textSize) + ',' + std::to_string(rowCount) +
           ',' + digits + "\r\n";
}

bool bodiesFitText(const std::vector<StoreRow>& rows, std::uintmax_t textSize) {
    std::uintmax_t least = 0;  // the fewest bytes the lines up to this row can take
    for (const StoreRow& row : rows) {
        ++least;
        if (!hasBody(row.kind)) continue;
        if (row.offset < least) return false;
        least = std::uintmax_t{row.offset} + static_cast<std::uintmax_t>(row.lineCount);
    }
    return least <= textSize;
}

IndexRead readIndexFile(const fs::path& path, int capacity, int width, std::uintmax_t textSize,
                        std::vector<StoreRow>& rows) {
    rows.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return IndexRead::Stale;
    const bool sound = readSoundRows(file, capacity, width, textSize, rows);
    if (std::fclose(file) != 0 && sound) return IndexRead::CannotClose;
    return sound ? IndexRead::Sound : IndexRead::Stale;
}

StoreError writeIndexFile(const fs::path& path, const std::vector<StoreRow>& rows,
                          std::uintmax_t textSize) {
    std::string bytes;
    for (const StoreRow& row : rows) bytes += indexLine(row) + "\r\n";
    bytes += indexCheckLine(bytes, textSize, rows.size());

    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return StoreError::CannotOpen;
    // mkstemp makes the file private to its owner; the index gets the permissions of any file
    // this user creates. Where that fails (a file system without modes) the index still serves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    StoreError error = StoreError::None;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        error = StoreError::CannotOpen;
    } else {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            error = StoreError::IndexWrite;
        }
        if (std::fclose(file) != 0 && error == StoreError::None) error = StoreError::CannotClose;
    }
    std::error_code ec;
    if (error == StoreError::None) {
        fs::rename(temporary, path, ec);
        if (ec) error = StoreError::CannotOpen;
    }
    if (error != StoreError::None) fs::remove(temporary, ec);
    return error;
}

}  // namespace consult
