// Reading, checking and writing the index file.
#include "index_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "line_reader.hpp"
#include "text_file.hpp"

namespace consult {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxOffsetDigits = 10;
constexpr std::size_t kMaxCountDigits = 5;
// Ctrl-Z, two numbers of up to 20 digits, two hashes of 16 digits, three commas and CR LF.
constexpr std::size_t kCheckLineRoom = 96;

// The letters that name a keyword row's kind where its text does not tell it.
char kindLetter(RowKind kind) {
    switch (kind) {
        case RowKind::OnDemand:
            return 'A';
        case RowKind::Skipped:
            return 'M';
        case RowKind::Text:
        case RowKind::Resident:
            break;
    }
    return 'R';
}

bool kindFromLetter(char letter, RowKind& kind) {
    for (const RowKind candidate : {RowKind::Resident, RowKind::OnDemand, RowKind::Skipped}) {
        if (kindLetter(candidate) == letter) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

std::string hex(std::uint64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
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

bool readSoundRows(std::FILE* file, int capacity, int width, const TextCheck& text,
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
           all.substr(checkStart) == indexCheckLine(all.substr(0, checkStart), text, rows.size()) &&
           bodiesFitText(rows, text.size);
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
    if (row.kind == RowKind::Text) return compressBlanks(row.text);
    std::string line = row.text.substr(0, row.text.find('*', 1));
    const bool told = keywordKind(line) == row.kind;
    if (!told) line += std::string{'*', kindLetter(row.kind)};
    if (hasBody(row.kind)) {
        if (told) line += '*';
        line += std::to_string(row.offset) + ',' + std::to_string(row.lineCount);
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
    row.kind = keywordKind(head);
    if (second == std::string_view::npos) return !hasBody(row.kind);

    std::string_view tail = line.substr(second + 1);
    if (!tail.empty() && (tail.front() < '0' || tail.front() > '9')) {
        if (!kindFromLetter(tail.front(), row.kind)) return false;
        tail.remove_prefix(1);
    } else if (!hasBody(row.kind)) {
        return false;
    }
    if (!hasBody(row.kind)) return tail.empty();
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

std::string indexCheckLine(std::string_view rowLines, const TextCheck& text, std::size_t rowCount) {
    return static_cast<char>(kCtrlZ) + std::to_string(text.size) + ',' + hex(text.hash) + ',' +
           std::to_string(rowCount) + ',' + hex(hashBytes(rowLines)) + "\r\n";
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

IndexRead readIndexFile(const fs::path& path, int capacity, int width, const TextCheck& text,
                        std::vector<StoreRow>& rows) {
    rows.clear();
    std::FILE* file = openRegularFile(path);
    if (file == nullptr) return IndexRead::Stale;
    const bool sound = readSoundRows(file, capacity, width, text, rows);
    if (std::fclose(file) != 0 && sound) return IndexRead::CannotClose;
    return sound ? IndexRead::Sound : IndexRead::Stale;
}

StoreError writeIndexFile(const fs::path& path, const std::vector<StoreRow>& rows,
                          const TextCheck& text) {
    std::string bytes;
    for (const StoreRow& row : rows) bytes += indexLine(row) + "\r\n";
    bytes += indexCheckLine(bytes, text, rows.size());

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
