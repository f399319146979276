// The yardstick writer: changed runs of cells, absolute moves, each look set from a reset.
#include "reference_writer.hpp"

namespace screen {

ReferenceWriter::ReferenceWriter(const TerminalCaps& caps, bool utf8, ColourMode colours)
    : caps_(caps),
      glyphs_(utf8, caps.enterAcs.empty() ? std::string_view() : caps.acsPairs),
      pens_(caps, colours),
      lineDrawing_(!utf8 && !caps.enterAcs.empty()) {}

void ReferenceWriter::update(std::string& out, const CellBuffer& cells, const CursorState& cursor) {
    out += caps_.cursorInvisible;
    if (!drawn_) {
        if (lineDrawing_) out += caps_.enableAcs;
        out += caps_.sgr0;
        out += caps_.clearScreen;
    }
    for (int row = 0; row < kRows; ++row) {
        int col = 0;
        while (col < kCols) {
            if (drawn_ && drawn_->at(row, col) == cells.at(row, col)) {
                ++col;
                continue;
            }
            out += caps_.cursorAddress(row, col);
            int look = -1;  // the attribute the terminal draws in, set in full for each span
            for (; col < kCols && !(drawn_ && drawn_->at(row, col) == cells.at(row, col)); ++col) {
                const Cell& cell = cells.at(row, col);
                if (cell.attr != look) {
                    out += caps_.sgr0;
                    pens_.change(out, Pen{}, pens_[cell.attr]);
                    look = cell.attr;
                }
                drawCell(out, row, col, cell);
            }
        }
    }
    drawn_ = cells;
    out += caps_.sgr0;
    if (cursor.visible) {
        out += caps_.cursorAddress(cursor.row, cursor.col);
        out += caps_.cursorNormal;
    }
}

void ReferenceWriter::drawCell(std::string& out, int row, int col, const Cell& cell) {
    const Glyph& glyph = glyphs_[pens_.hidesCharacter(cell.attr) ? std::uint8_t{' '} : cell.ch];
    std::string text(glyph.text());
    if (glyph.lineDrawing) text = caps_.enterAcs + text + caps_.exitAcs;
    // The bottom-right cell of a terminal that scrolls as soon as it is written: with the
    // margins off, or not at all.
    if (row == kRows - 1 && col == kCols - 1 && caps_.autoMargins && !caps_.lateWrap) {
        if (caps_.marginsOff.empty() || caps_.marginsOn.empty()) return;
        text = caps_.marginsOff + text + caps_.marginsOn;
    }
    out += text;
}

}  // namespace screen
