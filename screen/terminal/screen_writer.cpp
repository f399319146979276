// Frame updates for the terminal back end: the cells that changed since the last frame, in the
// order and with the cursor moves and attribute changes that cost the fewest bytes.
#include "screen_writer.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace screen {
namespace {

constexpr int kAbsent = 1000;  // the cost of a sequence the terminal does not have
// Re-sending unchanged cells between two changes instead of moving over them pays when they
// take no more bytes than a short move.
constexpr int kBridgeBytes = 4;
// Spans beyond this many go out in row order instead of the cheapest order found step by step.
constexpr std::size_t kOrderedSpans = 48;
// A pen change, as the span order estimates it.
constexpr int kPenChangeCost = 8;

// Four cells at a time, mixed so that every bit of a cell reaches every bit of the hash.
std::uint64_t rowHash(const std::uint16_t* row) {
    static_assert(kCols % 4 == 0);
    std::uint64_t hash = 0;
    for (int col = 0; col < kCols; col += 4) {
        std::uint64_t cells = 0;
        std::memcpy(&cells, row + col, sizeof cells);
        hash = (hash ^ cells) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 32;
    }
    return hash;
}

// Four cells compared at once, of the model or as shown: most of a frame's cells are unchanged.
constexpr std::size_t kWordCells = 4;
static_assert(sizeof(Cell) == 2 && kCols % kWordCells == 0);

template <typename T>
bool sameWord(const T* a, const T* b) {
    static_assert(sizeof(T) * kWordCells == sizeof(std::uint64_t));
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

}  // namespace

ScreenWriter::ScreenWriter(const TerminalCaps& caps, bool utf8, ColourMode colours)
    : caps_(caps),
      glyphs_(utf8, caps.enterAcs.empty() ? std::string_view() : caps.acsPairs),
      pens_(caps, colours),
      lineDrawing_(!utf8 && !caps.enterAcs.empty()),
      sgr0LeavesAcs_(!caps.exitAcs.empty() && caps.sgr0.find(caps.exitAcs) != std::string::npos),
      across_{caps.columnAddress, caps.cursorRightN, caps.cursorLeftN, caps.cursorRight,
              caps.cursorLeft},
      down_{caps.rowAddress, caps.cursorDownN, caps.cursorUpN, caps.cursorDown, caps.cursorUp} {
    if (caps.repeatChar.present()) {
        // rep's %c can send only a one-byte character, so the character goes out by itself
        // and is followed by the rest of rep, which works only where that rest is the count.
        const std::string x = caps.repeatChar('x', 5);
        const std::string y = caps.repeatChar('y', 5);
        repeatUsable_ = x.size() > 1 && x[0] == 'x' && y[0] == 'y' && x.substr(1) == y.substr(1);
    }
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        shownChar_[c] = glyphs_[c].bytes[0] == ' ' ? static_cast<std::uint8_t>(' ') : c;
        look_[c] = static_cast<Shown>(pens_.appearance(c) << 8);
        hides_[c] = pens_.hidesCharacter(c);
    }
    for (int attr = 0; attr < 256; ++attr) {
        const auto a = static_cast<std::uint8_t>(attr);
        if (pens_[a] == Pen{} && !hides_[a]) {
            defaultBlank_ = static_cast<Shown>(' ' | look_[a]);
            break;
        }
    }
    setSize(kRows, kCols);
}

void ScreenWriter::setSize(int rows, int cols) {
    const bool resized = rows != rows_ || cols != cols_ || cup_.size.empty();
    rows_ = rows;
    cols_ = cols;
    originRow_ = std::max(0, (rows - kRows) / 2);
    originCol_ = std::max(0, (cols - kCols) / 2);
    invalidate();
    if (!resized) return;  // the sequences expanded so far still hold
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    cup_.reset(cells, caps_.cursorAddress);
    rep_.reset(static_cast<std::size_t>(kCols) + 1, caps_.repeatChar);
    across_.reset(cols);
    down_.reset(rows);
}

void ScreenWriter::Axis::reset(int count) {
    const auto n = static_cast<std::size_t>(count);
    addresses.reset(n, address);
    forwards.reset(n + 1, forwardN);
    backwards.reset(n + 1, backwardN);
    positions = count;
    costs.assign(n * n, 0);
}

void ScreenWriter::Expansions::reset(std::size_t values, const ParamCap& cap) {
    text.clear();
    if (cap.simple()) values = 0;
    start.assign(values, 0);
    size.assign(values, 0);
}

void ScreenWriter::invalidate() {
    clear_ = true;
    penKnown_ = false;
    acs_ = Acs::Unknown;
    cursorKnown_ = false;
    pendingWrap_ = false;
    cursorShown_ = -1;
}

ScreenWriter::Shown ScreenWriter::shownOf(const Cell& cell) const {
    const std::uint8_t ch =
        hides_[cell.attr] ? static_cast<std::uint8_t>(' ') : shownChar_[cell.ch];
    return static_cast<Shown>(ch | look_[cell.attr]);
}

void ScreenWriter::takeModel(const CellBuffer& cells) {
    // shown_ is next_ after every frame: cells of the model that did not change are shown
    // already, and next_ still holds them.
    for (std::size_t row = 0; row < kRows; ++row) {
        bool differs = false;
        for (std::size_t i = row * kCols; i < (row + 1) * kCols; i += kWordCells) {
            if (!clear_ && sameWord(&cells.cells[i], &model_.cells[i])) continue;
            std::memcpy(&model_.cells[i], &cells.cells[i], kWordCells * sizeof(Cell));
            for (std::size_t k = i; k < i + kWordCells; ++k) next_[k] = shownOf(cells.cells[k]);
            differs = differs || !sameWord(&next_[i], &shown_[i]);
        }
        differs_[row] = differs;
    }
}

void ScreenWriter::compareRows() {
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::size_t start = row * kCols;
        differs_[row] = !std::equal(&next_[start], &next_[start] + kCols, &shown_[start]);
    }
}

void ScreenWriter::update(std::string& out, const CellBuffer& cells, const CursorState& cursor) {
    takeModel(cells);
    // Hidden before drawing, so that it does not run across the screen.
    if (!cursor.visible && cursorShown_ != 0) {
        out += caps_.cursorInvisible;
        cursorShown_ = 0;
    }
    if (clear_) {
        clearAll(out, cells);
        compareRows();
        drawChanges(out, cells);
    } else if (const std::optional<Scroll> scroll = movedRows()) {
        // Scrolling pays only where the rows that come in cost less than the rows it moves.
        const State before = state();
        const std::array<bool, kRows> differed = differs_;
        std::string scrolled;
        scrollRows(scrolled, *scroll);
        compareRows();
        drawChanges(scrolled, cells);
        const State after = state();
        setState(before);
        differs_ = differed;
        std::string plain;
        drawChanges(plain, cells);
        if (scrolled.size() < plain.size()) {
            setState(after);
            out += scrolled;
        } else {
            out += plain;
        }
    } else {
        drawChanges(out, cells);
    }
    if (cursor.visible) {
        move(&out, originRow_ + cursor.row, originCol_ + cursor.col);
        if (cursorShown_ != 1) {
            out += caps_.cursorNormal;
            cursorShown_ = 1;
        }
    }
}

ScreenWriter::State ScreenWriter::state() const {
    return {shown_, pen_, penKnown_, acs_, cursorRow_, cursorCol_, cursorKnown_, pendingWrap_};
}

void ScreenWriter::setState(const State& s) {
    shown_ = s.shown;
    forgetShownHashes();
    pen_ = s.pen;
    penKnown_ = s.penKnown;
    acs_ = s.acs;
    cursorRow_ = s.cursorRow;
    cursorCol_ = s.cursorCol;
    cursorKnown_ = s.cursorKnown;
    pendingWrap_ = s.pendingWrap;
}

void ScreenWriter::drawChanges(std::string& out, const CellBuffer& cells) {
    findChangedSpans();
    drawSpans(out, cells);
    for (std::size_t row = 0; row < kRows; ++row) {
        if (!differs_[row]) continue;
        const auto start = static_cast<std::ptrdiff_t>(row * kCols);
        std::copy(next_.begin() + start, next_.begin() + start + kCols, shown_.begin() + start);
        shownHashKnown_[row] = false;
    }
}

void ScreenWriter::clearAll(std::string& out, const CellBuffer& cells) {
    clear_ = false;
    if (lineDrawing_) out += caps_.enableAcs;
    // Where erasing fills with the current background and the model covers the terminal, the
    // clear itself paints the commonest blank of the model.
    int commonest = -1;
    if (caps_.backColourErase && pens_.mode() != ColourMode::Monochrome && rows_ == kRows &&
        cols_ == kCols) {
        std::array<int, 256> blanks{};
        for (const Cell& cell : cells.cells) {
            if ((shownOf(cell) & 0xFF) == ' ') ++blanks[cell.attr];
        }
        commonest =
            static_cast<int>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin());
    }
    out += caps_.sgr0;
    pen_ = Pen{};
    penKnown_ = true;
    afterReset();
    Shown cleared = defaultBlank_;
    if (commonest >= 0) {
        const auto attr = static_cast<std::uint8_t>(commonest);
        pens_.change(out, pen_, pens_[attr]);
        pen_ = pens_[attr];
        cleared = static_cast<Shown>(' ' | pens_.appearance(attr) << 8);
    }
    forgetShownHashes();
    if (caps_.clearScreen.empty()) {
        shown_.fill(kUnknown);
        return;
    }
    out += caps_.clearScreen;  // also homes the cursor
    cursorRow_ = cursorCol_ = 0;
    cursorKnown_ = true;
    pendingWrap_ = false;
    shown_.fill(cleared);
}

std::uint64_t ScreenWriter::shownHash(int row) {
    const auto r = static_cast<std::size_t>(row);
    if (!shownHashKnown_[r]) {
        shownHashes_[r] = rowHash(&shown_[r * kCols]);
        shownHashKnown_[r] = true;
    }
    return shownHashes_[r];
}

std::optional<ScreenWriter::Scroll> ScreenWriter::movedRows() {
    const bool up = !caps_.scrollForward.empty() || caps_.scrollForwardN.present();
    const bool down = !caps_.scrollReverse.empty() || caps_.scrollReverseN.present();
    if (!caps_.scrollRegion.present() || (!up && !down)) return std::nullopt;
    if (std::count(differs_.begin(), differs_.end(), true) < 2) return std::nullopt;
    std::array<std::uint64_t, kRows> now{}, was{};
    for (std::size_t row = 0; row < kRows; ++row) {
        was[row] = shownHash(static_cast<int>(row));
        now[row] = differs_[row] ? rowHash(&next_[row * kCols]) : was[row];
    }
    // The shift by which the longest block of changed rows reappears: row r now shows what
    // row r + by showed. Only shifts that some changed row suggests are tried.
    std::array<bool, 2 * kRows> tried{};
    int bestGain = 1, bestTop = 0, bestBottom = 0, bestBy = 0;
    for (int changed = 0; changed < kRows; ++changed) {
        if (now[static_cast<std::size_t>(changed)] == was[static_cast<std::size_t>(changed)]) {
            continue;
        }
        for (int source = 0; source < kRows; ++source) {
            const int by = source - changed;
            if (now[static_cast<std::size_t>(changed)] != was[static_cast<std::size_t>(source)] ||
                by == 0 || tried[static_cast<std::size_t>(by + kRows)] || (by > 0 && !up) ||
                (by < 0 && !down)) {
                continue;
            }
            tried[static_cast<std::size_t>(by + kRows)] = true;
            int top = -1, gain = 0;
            for (int row = 0; row <= kRows; ++row) {
                const int from = row + by;
                const bool matches =
                    row < kRows && from >= 0 && from < kRows &&
                    now[static_cast<std::size_t>(row)] == was[static_cast<std::size_t>(from)];
                if (matches) {
                    if (top < 0) top = row;
                    gain +=
                        now[static_cast<std::size_t>(row)] != was[static_cast<std::size_t>(row)];
                    continue;
                }
                if (top >= 0 && gain > bestGain) {
                    bestGain = gain;
                    bestTop = top;
                    bestBottom = row - 1;
                    bestBy = by;
                }
                top = -1;
                gain = 0;
            }
        }
    }
    if (bestBy > 0) return Scroll{bestTop, bestBottom + bestBy, bestBy};
    if (bestBy < 0) return Scroll{bestTop + bestBy, bestBottom, bestBy};
    return std::nullopt;
}

// The rows that come in are drawn afterwards like any other change.
void ScreenWriter::scrollRows(std::string& out, const Scroll& scroll) {
    const auto [top, bottom, by] = scroll;
    // Erasing fills with the current background: the lines that come in must stay blank
    // outside the model where the terminal is wider.
    if (cols_ != kCols && !(pen_ == Pen{})) {
        out += caps_.sgr0;
        pen_ = Pen{};
        afterReset();
    }
    out += caps_.scrollRegion(originRow_ + top, originRow_ + bottom);
    cursorKnown_ = false;  // where csr leaves the cursor differs between terminals
    const int count = by > 0 ? by : -by;
    if (by > 0) {
        move(&out, originRow_ + bottom, originCol_);
        if (caps_.scrollForwardN.present() && (count > 1 || caps_.scrollForward.empty())) {
            out += caps_.scrollForwardN(count);
        } else {
            repeated(&out, caps_.scrollForward, count);
        }
    } else {
        move(&out, originRow_ + top, originCol_);
        if (caps_.scrollReverseN.present() && (count > 1 || caps_.scrollReverse.empty())) {
            out += caps_.scrollReverseN(count);
        } else {
            repeated(&out, caps_.scrollReverse, count);
        }
    }
    out += caps_.scrollRegion(0, rows_ - 1);
    cursorKnown_ = false;
    forgetShownHashes();
    const auto rowAt = [this](int row) { return shown_.begin() + row * kCols; };
    if (by > 0) {
        std::copy(rowAt(top + by), rowAt(bottom + 1), rowAt(top));
        std::fill(rowAt(bottom + 1 - by), rowAt(bottom + 1), kUnknown);
    } else {
        std::copy_backward(rowAt(top), rowAt(bottom + 1 - count), rowAt(bottom + 1));
        std::fill(rowAt(top), rowAt(top + count), kUnknown);
    }
}

void ScreenWriter::findChangedSpans() {
    spans_.clear();
    const auto changed = [this](int row, int col) {
        const auto i = static_cast<std::size_t>(row * kCols + col);
        return next_[i] != shown_[i];
    };
    for (int row = 0; row < kRows; ++row) {
        if (!differs_[static_cast<std::size_t>(row)]) continue;
        int col = 0;
        while (col < kCols) {
            const auto at = static_cast<std::size_t>(row * kCols + col);
            if (col % kWordCells == 0 && sameWord(&next_[at], &shown_[at])) {
                col += kWordCells;
                continue;
            }
            if (next_[at] == shown_[at]) {
                ++col;
                continue;
            }
            Span span{row, col, col};
            int gapBytes = 0;
            for (int c = col + 1; c < kCols; ++c) {
                if (changed(row, c)) {
                    span.last = c;
                    gapBytes = 0;
                    continue;
                }
                const auto i = static_cast<std::size_t>(row * kCols + c);
                const auto lastLook = next_[static_cast<std::size_t>(row * kCols + span.last)] >> 8;
                gapBytes += glyphs_[static_cast<std::uint8_t>(next_[i] & 0xFF)].size;
                if (gapBytes > kBridgeBytes || (next_[i] >> 8) != lastLook) break;
            }
            spans_.push_back(span);
            col = span.last + 1;
        }
    }
}

void ScreenWriter::drawSpans(std::string& out, const CellBuffer& cells) {
    if (spans_.size() > kOrderedSpans) {
        for (const Span& span : spans_) drawSpan(out, span, cells);
        return;
    }
    // Each time the span that is cheapest to reach from where the cursor and the pen are:
    // often one on the same row, or one in the colour that the last span left.
    while (!spans_.empty()) {
        std::size_t best = 0;
        int bestCost = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < spans_.size() && bestCost > 0; ++i) {
            const Span& s = spans_[i];
            const Cell& first = cells.at(s.row, s.first);
            const bool samePen = penKnown_ && pen_ == pens_[first.attr];
            // The pen change alone costs as much as the best so far: no need to weigh the move.
            if (!samePen && kPenChangeCost >= bestCost) continue;
            const int cost = move(nullptr, originRow_ + s.row, originCol_ + s.first) +
                             (samePen ? 0 : kPenChangeCost);
            if (cost < bestCost) {
                bestCost = cost;
                best = i;
            }
        }
        drawSpan(out, spans_[best], cells);
        spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

void ScreenWriter::drawSpan(std::string& out, const Span& span, const CellBuffer& cells) {
    const int row = originRow_ + span.row;
    // A span at the start of the row below a written last column is reached by the wrap that the
    // next character makes; the cursor itself still stands at the end of the row above.
    const bool byWrap =
        cursorKnown_ && pendingWrap_ && row == cursorRow_ + 1 && originCol_ + span.first == 0;
    move(&out, row, originCol_ + span.first);
    int col = span.first;
    while (col <= span.last) {
        const auto i = static_cast<std::size_t>(span.row * kCols + col);
        int count = 1;
        while (col + count <= span.last && next_[i + static_cast<std::size_t>(count)] == next_[i]) {
            ++count;
        }
        const Cell& cell = cells.at(span.row, col);
        const bool blank = (next_[i] & 0xFF) == ' ';
        const Glyph& glyph = glyphs_[blank ? static_cast<std::uint8_t>(' ') : cell.ch];
        const Pen& wanted = pens_[cell.attr];
        const int termCol = originCol_ + col;
        const bool reachesEdge = termCol + count == cols_;
        // Blanks up to the end of the line: erase them, where erasing gives this look.
        if (blank && reachesEdge && !caps_.clearToEol.empty() && count > 3 &&
            (wanted == Pen{} ||
             (caps_.backColourErase && pens_.mode() != ColourMode::Monochrome))) {
            setPen(out, wanted);
            // An erase does not wrap: the cursor goes to the row first.
            if (byWrap && col == span.first) {
                cursorKnown_ = false;
                move(&out, row, termCol);
            }
            out += caps_.clearToEol;
            col += count;
            continue;
        }
        // The bottom-right cell of a terminal that wraps (and scrolls) as soon as it is
        // written: with the margins off where that can be done, otherwise left out.
        if (reachesEdge && row == rows_ - 1 && caps_.autoMargins && !caps_.lateWrap) {
            if (count > 1) {
                setPen(out, wanted);
                setLineDrawing(out, glyph);
                drawRun(out, glyph, count - 1);
            }
            if (!caps_.marginsOff.empty() && !caps_.marginsOn.empty()) {
                setPen(out, wanted);
                setLineDrawing(out, glyph);
                out += caps_.marginsOff;
                out += glyph.text();
                out += caps_.marginsOn;
            }
            cursorKnown_ = false;
            col += count;
            continue;
        }
        setPen(out, wanted);
        setLineDrawing(out, glyph);
        drawRun(out, glyph, count);
        col += count;
    }
}

void ScreenWriter::drawRun(std::string& out, const Glyph& glyph, int count) {
    // A character of more than one byte is repeated only where the terminal is known to repeat
    // it; elsewhere its repetition could be dropped and leave holes in frames and shade fills.
    if (repeatUsable_ && count > 1 && (glyph.size == 1 || caps_.repeatsMultibyte)) {
        const int rep =
            length(rep_, static_cast<std::size_t>(count), caps_.repeatChar, 'x', count) - 1;
        if (glyph.size + rep < glyph.size * count) {
            const std::size_t at = out.size();
            emit(out, rep_, static_cast<std::size_t>(count), caps_.repeatChar, 'x', count);
            out.replace(at, 1, glyph.text());
            advance(count);
            return;
        }
    }
    for (int i = 0; i < count; ++i) out += glyph.text();
    advance(count);
}

void ScreenWriter::setPen(std::string& out, const Pen& wanted) {
    if (penKnown_ && pen_ == wanted) return;
    if (!penKnown_) {
        out += caps_.sgr0;
        pen_ = Pen{};
        penKnown_ = true;
        afterReset();
    }
    if (pens_.change(out, pen_, wanted)) afterReset();
    pen_ = wanted;
}

void ScreenWriter::afterReset() {
    if (sgr0LeavesAcs_ || caps_.enterAcs.empty()) {
        acs_ = Acs::Off;
    } else if (acs_ == Acs::On) {
        acs_ = Acs::Unknown;
    }
}

void ScreenWriter::setLineDrawing(std::string& out, const Glyph& glyph) {
    if (glyph.lineDrawing) {
        if (acs_ != Acs::On) {
            out += caps_.enterAcs;
            acs_ = Acs::On;
        }
        return;
    }
    if (acs_ != Acs::Off && !glyph.alsoInLineDrawing) {
        out += caps_.exitAcs;
        acs_ = Acs::Off;
    }
}

void ScreenWriter::advance(int count) {
    cursorCol_ += count;
    if (cursorCol_ < cols_) return;
    if (!caps_.autoMargins) {
        cursorCol_ = cols_ - 1;
    } else if (caps_.lateWrap) {
        cursorCol_ = cols_ - 1;
        pendingWrap_ = true;
    } else {
        ++cursorRow_;
        cursorCol_ = 0;
    }
}

void ScreenWriter::notice(std::string& out, const std::vector<std::string>& lines) {
    out += caps_.sgr0;
    out += caps_.clearScreen;
    const int top = std::max(0, (rows_ - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = static_cast<int>(lines[i].size());
        const int col = cols_ > width ? (cols_ - width) / 2 : 0;
        out += caps_.cursorAddress(top + static_cast<int>(i), col);
        out += lines[i].substr(0, static_cast<std::size_t>(cols_ - col));
    }
    out += caps_.cursorInvisible;
    invalidate();
    cursorShown_ = 0;
}

void ScreenWriter::leave(std::string& out) {
    if (!penKnown_ || !(pen_ == Pen{}) || acs_ != Acs::Off) out += caps_.sgr0;
    if (acs_ == Acs::On && !sgr0LeavesAcs_) {
        out += caps_.exitAcs;
    }
    if (cursorShown_ != 1) out += caps_.cursorNormal;
    invalidate();
}

int ScreenWriter::move(std::string* out, int row, int col) {
    if (cursorKnown_ && !pendingWrap_ && row == cursorRow_ && col == cursorCol_) return 0;
    // After the last column of a row the next character goes to the start of the next row.
    if (cursorKnown_ && pendingWrap_ && row == cursorRow_ + 1 && col == 0 && row < rows_) {
        if (out != nullptr) {
            cursorRow_ = row;
            cursorCol_ = 0;
            pendingWrap_ = false;
        }
        return 0;
    }
    enum class Way { Address, Relative, Return, Home } way = Way::Address;
    const auto cell = static_cast<std::size_t>(row * cols_ + col);
    int best = length(cup_, cell, caps_.cursorAddress, row, col);
    if (cursorKnown_ && !pendingWrap_) {
        const int rows = vertical(nullptr, cursorRow_, row);
        const int relative = rows + horizontal(nullptr, cursorCol_, col);
        if (relative < best) {
            best = relative;
            way = Way::Relative;
        }
        if (!caps_.carriageReturn.empty() && col < cursorCol_) {
            const int viaReturn =
                static_cast<int>(caps_.carriageReturn.size()) + rows + horizontal(nullptr, 0, col);
            if (viaReturn < best) {
                best = viaReturn;
                way = Way::Return;
            }
        }
    }
    if (row == 0 && col == 0 && !caps_.cursorHome.empty() &&
        static_cast<int>(caps_.cursorHome.size()) < best) {
        best = static_cast<int>(caps_.cursorHome.size());
        way = Way::Home;
    }
    if (out == nullptr) return best;
    switch (way) {
        case Way::Address:
            emit(*out, cup_, cell, caps_.cursorAddress, row, col);
            break;
        case Way::Relative:
            vertical(out, cursorRow_, row);
            horizontal(out, cursorCol_, col);
            break;
        case Way::Return:
            *out += caps_.carriageReturn;
            vertical(out, cursorRow_, row);
            horizontal(out, 0, col);
            break;
        case Way::Home:
            *out += caps_.cursorHome;
            break;
    }
    cursorRow_ = row;
    cursorCol_ = col;
    cursorKnown_ = true;
    pendingWrap_ = false;
    return best;
}

int ScreenWriter::weigh(std::string* out, Axis& axis, int from, int to) {
    const auto known = static_cast<std::size_t>(from * axis.positions + to);
    const int n = from < to ? to - from : from - to;
    const ParamCap& stepN = from < to ? axis.forwardN : axis.backwardN;
    const std::string& step = from < to ? axis.forward : axis.backward;
    Expansions& cache = from < to ? axis.forwards : axis.backwards;
    const int absolute = length(axis.addresses, static_cast<std::size_t>(to), axis.address, to);
    const int relative = length(cache, static_cast<std::size_t>(n), stepN, n);
    const int steps = repeated(nullptr, step, n);
    const int best = std::min({absolute, relative, steps});
    if (known < axis.costs.size()) axis.costs[known] = static_cast<std::int16_t>(best);
    if (out != nullptr) {
        if (best == steps) {
            repeated(out, step, n);
        } else if (best == relative) {
            emit(*out, cache, static_cast<std::size_t>(n), stepN, n);
        } else {
            emit(*out, axis.addresses, static_cast<std::size_t>(to), axis.address, to);
        }
    }
    return best;
}

int ScreenWriter::repeated(std::string* out, const std::string& step, int count) {
    if (step.empty()) return kAbsent;
    if (out != nullptr) {
        for (int i = 0; i < count; ++i) *out += step;
    }
    return static_cast<int>(step.size()) * count;
}

void ScreenWriter::emit(std::string& out, Expansions& cache, std::size_t index, const ParamCap& cap,
                        int p1, int p2) {
    if (cap.simple()) {
        cap.append(out, p1, p2);
        return;
    }
    if (index >= cache.size.size()) return;
    if (cache.size[index] == 0) expand(cache, index, cap, p1, p2);
    const int size = cache.size[index];
    if (size == kAbsent) return;
    out.append(cache.text, cache.start[index], static_cast<std::size_t>(size));
}

int ScreenWriter::expand(Expansions& cache, std::size_t index, const ParamCap& cap, int p1,
                         int p2) {
    if (index >= cache.size.size()) return kAbsent;
    const std::string text = cap(p1, p2);
    if (text.empty() || text.size() >= kAbsent) {
        cache.size[index] = kAbsent;
    } else {
        cache.start[index] = static_cast<std::uint32_t>(cache.text.size());
        cache.size[index] = static_cast<std::int16_t>(text.size());
        cache.text += text;
    }
    return cache.size[index];
}

}  // namespace screen
