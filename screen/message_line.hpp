// The MESSAGE LINE: the bottom row (or rows) where every program tells the user what is going on.
#pragma once

#include <string_view>

#include "window.hpp"

namespace screen {

class MessageLine {
  public:
    // One row at the bottom by default; a program may give it more rows.
    explicit MessageLine(Screen& screen, int top = kRows - 1, int rows = 1);

    void setColour(int colour) { window_.setColour(colour); }
    void setRestOfRow(bool on) { window_.setRestOfRow(on); }
    void open() { window_.open(); }
    void close() { window_.close(); }
    bool isOpen() const { return window_.isOpen(); }

    // Blank the line; the next write starts at the first column of its text area.
    void clear();
    // Write at the cursor. '\n' goes on at the start of the next row, TAB to the next stop of
    // eight columns.
    void write(std::string_view text);
    void write(std::string_view text, int colour);
    // Clear, then write the text centred on the first row.
    void writeCentred(std::string_view text);
    void writeCentred(std::string_view text, int colour);
    // Write centred on a further row of a line of several rows, leaving the others as they are.
    void writeCentredOnRow(int row, std::string_view text);

    Window& window() { return window_; }

  private:
    void ensureOpen();
    void writeRun(std::string_view text, int colour);

    Window window_;
};

}  // namespace screen
