// The plainest way to put frames on a terminal, kept beside the frame writer as the yardstick
// its tests measure it against: every run of changed cells on a row reached by an absolute
// move, the look set in full from a reset at its start and wherever the attribute changes. No
// costs weighed, no scrolling, no repeats, no cell left out because it looks the same.
#pragma once

#include <optional>
#include <string>

#include "glyph_set.hpp"
#include "pen.hpp"
#include "screen/cell.hpp"
#include "terminal_caps.hpp"

namespace screen {

class ReferenceWriter {
  public:
    // The terminal is 80 x 25, as the model is.
    ReferenceWriter(const TerminalCaps& caps, bool utf8, ColourMode colours);

    // Append what makes the terminal show cells and cursor; the first frame clears the screen.
    void update(std::string& out, const CellBuffer& cells, const CursorState& cursor);

  private:
    void drawCell(std::string& out, int row, int col, const Cell& cell);

    const TerminalCaps& caps_;
    GlyphSet glyphs_;
    PenSet pens_;
    bool lineDrawing_;
    std::optional<CellBuffer> drawn_;  // none before the first frame
};

}  // namespace screen
