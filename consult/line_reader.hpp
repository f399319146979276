// Reads a section text file line by line, the way the section store and its index need it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace consult {

// Ends the data when it starts a line.
inline constexpr int kCtrlZ = 0x1A;
// Tab stops of the text files, read and written: every 8 columns.
inline constexpr std::size_t kTabStop = 8;

// Lines end at LF, CR, or a CR LF or LF CR pair. Tabs expand to the next tab stop;
// a line keeps at most `width` characters and the rest up to its end is dropped. The data ends
// at the end of the file or at a Ctrl-Z at the start of a line; a Ctrl-Z inside a line ends
// only that line.
class LineReader {
  public:
    // Reads from the file's current position, which the caller gives as `start` so that
    // position() can report byte offsets in the file.
    LineReader(std::FILE* file, int width, std::uint32_t start = 0);

    // The next line; false once the data has ended (or a read failed: see failed()).
    bool next(std::string& line);
    bool failed() const { return failed_; }
    // The file position just after the last line returned, its line end included.
    std::uint32_t position() const { return position_; }

  private:
    int get();
    void unget(int c);

    std::FILE* file_;
    std::size_t width_;
    std::uint32_t position_;
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace consult
