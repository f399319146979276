// Byte-level line splitting with tab expansion, width cut and the Ctrl-Z end mark.
#include "line_reader.hpp"

#include <algorithm>

namespace consult {

LineReader::LineReader(std::FILE* file, int width, std::uint32_t start)
    : file_(file), width_(static_cast<std::size_t>(width)), position_(start) {}

int LineReader::get() {
    // Unlocked: no other thread reads this file, and the help text is read byte by byte at start.
    const int c = getc_unlocked(file_);
    if (c == EOF) {
        if (std::ferror(file_)) failed_ = true;
    } else {
        ++position_;
    }
    return c;
}

void LineReader::unget(int c) {
    std::ungetc(c, file_);
    --position_;
}

bool LineReader::next(std::string& line) {
    line.clear();
    if (ended_) return false;
    int c = get();
    if (c == EOF || c == kCtrlZ) {
        ended_ = true;
        return false;
    }
    while (c != EOF && c != kCtrlZ) {
        if (c == '\n' || c == '\r') {
            // The other character of a CR LF or LF CR pair belongs to the same line end.
            const int pair = c == '\n' ? '\r' : '\n';
            const int following = get();
            if (following != pair && following != EOF) unget(following);
            break;
        }
        if (c == '\t') {
            const std::size_t blanks = kTabStop - line.size() % kTabStop;
            line.append(std::min(blanks, width_ - std::min(width_, line.size())), ' ');
        } else if (line.size() < width_) {
            line.push_back(static_cast<char>(c));
        }
        c = get();
    }
    if (c == EOF) ended_ = true;
    return true;
}

}  // namespace consult
