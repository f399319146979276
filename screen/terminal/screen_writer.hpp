// The terminal's picture of the 25 x 80 model: what it shows now, and the fewest bytes (all of
// them terminfo sequences) that make it show the next frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glyph_set.hpp"
#include "pen.hpp"
#include "screen/cell.hpp"
#include "terminal_caps.hpp"

namespace screen {

class ScreenWriter {
  public:
    ScreenWriter(const TerminalCaps& caps, bool utf8, ColourMode colours);

    const PenSet& pens() const { return pens_; }

    // The terminal's size; the model sits in its centre. Forgets what the terminal shows.
    void setSize(int rows, int cols);
    // Where the model's top-left cell is on the terminal.
    int originRow() const { return originRow_; }
    int originCol() const { return originCol_; }
    // The terminal's contents, attributes, cursor position and visibility are unknown (after a
    // child program, a suspension, or output that did not come from here): the next update
    // clears the screen and draws it all.
    void invalidate();

    // Append what makes the terminal show cells and cursor; nothing when they are shown already.
    void update(std::string& out, const CellBuffer& cells, const CursorState& cursor);
    // A few centred lines on a cleared screen instead of the model.
    void notice(std::string& out, const std::vector<std::string>& text);
    // Attributes back to normal and the cursor shown, before the terminal is handed back.
    void leave(std::string& out);

  private:
    using Shown = std::uint16_t;  // a glyph and its look, as compared between frames
    static constexpr Shown kUnknown = 0xFFFF;

    struct Span {
        int row, first, last;  // model coordinates, last included
    };
    enum class Acs : std::uint8_t { Off, On, Unknown };

    // What the terminal shows and where its cursor and pen are.
    struct State {
        std::array<Shown, kRows * kCols> shown;
        Pen pen;
        bool penKnown;
        Acs acs;
        int cursorRow, cursorCol;
        bool cursorKnown, pendingWrap;
    };

    Shown shownOf(const Cell& cell) const;
    // The model into next_, looked up only for the rows that changed since the last frame (all
    // of them after an invalidation); which rows now differ from what the terminal shows.
    void takeModel(const CellBuffer& cells);
    // Every row compared again, after shown_ changed under them (a clear or a scroll).
    void compareRows();
    State state() const;
    void setState(const State& state);
    void clearAll(std::string& out, const CellBuffer& cells);
    void drawChanges(std::string& out, const CellBuffer& cells);
    // Model rows top..bottom scrolled up by rows (down when negative) inside a scroll region.
    struct Scroll {
        int top, bottom, by;
    };
    std::optional<Scroll> movedRows();
    std::uint64_t shownHash(int row);
    void forgetShownHashes() { shownHashKnown_.fill(false); }
    void scrollRows(std::string& out, const Scroll& scroll);
    // Into spans_, which keeps its room from frame to frame; drawSpans draws them.
    void findChangedSpans();
    void drawSpans(std::string& out, const CellBuffer& cells);
    void drawSpan(std::string& out, const Span& span, const CellBuffer& cells);
    void drawRun(std::string& out, const Glyph& glyph, int count);
    void setPen(std::string& out, const Pen& wanted);
    void afterReset();
    void setLineDrawing(std::string& out, const Glyph& glyph);
    void advance(int count);

    // A parameterised capability's sequences by parameter (or cell), each expanded by tparm the
    // first time it is needed, all kept in one string: a cache with an entry for every cell of
    // the screen costs a few bytes for each entry rather than a string. A simple pattern needs
    // none: it is expanded on the spot.
    struct Expansions {
        std::string text;
        std::vector<std::uint32_t> start;  // where each expansion begins in text
        std::vector<std::int16_t> size;    // 0: not expanded yet; kAbsent: the terminal has none
        void reset(std::size_t values, const ParamCap& cap);
    };

    // The cursor's ways along a row (hpa, cuf, cub, cuf1, cub1) or a column (vpa, cud, cuu,
    // cud1, cuu1), and the cost of the cheapest one between two positions once weighed.
    struct Axis {
        const ParamCap& address;
        const ParamCap& forwardN;
        const ParamCap& backwardN;
        const std::string& forward;
        const std::string& backward;
        Expansions addresses{}, forwards{}, backwards{};
        int positions = 0;
        std::vector<std::int16_t> costs{};  // by from * positions + to; 0: not weighed yet
        void reset(int count);
    };

    // Cursor moves, in terminal coordinates: the cheapest of the terminal's ways to get there.
    // Appends it to out unless out is null; returns its length.
    int move(std::string* out, int row, int col);
    int horizontal(std::string* out, int from, int to) { return along(out, across_, from, to); }
    int vertical(std::string* out, int from, int to) { return along(out, down_, from, to); }
    int along(std::string* out, Axis& axis, int from, int to) {
        if (from == to) return 0;
        const auto known = static_cast<std::size_t>(from * axis.positions + to);
        if (out == nullptr && known < axis.costs.size() && axis.costs[known] != 0) {
            return axis.costs[known];
        }
        return weigh(out, axis, from, to);
    }
    int weigh(std::string* out, Axis& axis, int from, int to);
    static int repeated(std::string* out, const std::string& step, int count);
    // Append cap's sequence for these parameters: a simple pattern's expanded on the spot, any
    // other's from the cache.
    static void emit(std::string& out, Expansions& cache, std::size_t index, const ParamCap& cap,
                     int p1, int p2 = 0);
    // A simple pattern (the cursor moves of nearly every terminal) is counted rather than
    // expanded: weighing the moves to every span of a frame would otherwise expand most of them.
    int length(Expansions& cache, std::size_t index, const ParamCap& cap, int p1, int p2 = 0) {
        if (cap.simple()) return cap.length(p1, p2);
        if (index < cache.size.size() && cache.size[index] != 0) return cache.size[index];
        return expand(cache, index, cap, p1, p2);
    }
    static int expand(Expansions& cache, std::size_t index, const ParamCap& cap, int p1, int p2);

    const TerminalCaps& caps_;
    GlyphSet glyphs_;
    PenSet pens_;
    bool lineDrawing_ = false;       // some glyphs come from the line-drawing set
    bool sgr0LeavesAcs_ = false;     // sgr0 holds rmacs: a reset also leaves the set
    bool repeatUsable_ = false;      // rep's sequence is the character and then a count
    Shown defaultBlank_ = kUnknown;  // a cleared cell, when some cell of the model looks so

    int rows_ = kRows, cols_ = kCols;  // the terminal's size
    int originRow_ = 0, originCol_ = 0;
    bool clear_ = true;
    std::array<Shown, kRows * kCols> shown_{};
    std::array<Shown, kRows * kCols> next_{};
    CellBuffer model_;                   // the model of the last frame
    std::array<bool, kRows> differs_{};  // next_'s row is not what the terminal shows
    // Each row of shown_ hashed when the search for moved rows first needed it.
    std::array<std::uint64_t, kRows> shownHashes_{};
    std::array<bool, kRows> shownHashKnown_{};

    Pen pen_;
    bool penKnown_ = false;
    Acs acs_ = Acs::Unknown;
    int cursorRow_ = 0, cursorCol_ = 0;
    bool cursorKnown_ = false;
    bool pendingWrap_ = false;  // the last column was written; the next character wraps
    int cursorShown_ = -1;      // -1 unknown, 0 hidden, 1 shown

    // What each cell shows, looked up: by character, blank where the glyph is a blank; by
    // attribute, its appearance in the high byte and whether it hides the character.
    std::array<std::uint8_t, 256> shownChar_{};
    std::array<Shown, 256> look_{};
    std::array<bool, 256> hides_{};

    Expansions cup_, rep_;  // by cell and by count
    std::vector<Span> spans_;
    Axis across_, down_;
};

}  // namespace screen
