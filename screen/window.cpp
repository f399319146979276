// Opening, drawing, writing in and closing a window, with its shadow and exploding steps.
#include "window.hpp"

#include <algorithm>
#include <cstdlib>

#include "box_chars.hpp"

namespace screen {
namespace {

constexpr int kExplodePauseMs = 20;

// The odd cell left over goes after the span: 25 rows less 10 leave 15, so it starts at 7. A size
// greater than the extent starts at 0.
int centredStart(int extent, int size) {
    int start = (extent - size) / 2;
    return start < 0 ? 0 : start;
}

// The cells of a drop shadow: a row along the bottom, two columns down the right side.
std::vector<int> shadowCells(const Rect& r) {
    std::vector<int> cells;
    auto add = [&cells](int row, int col) {
        // Cells off the screen are left out here, so callers may index the cell array directly
        // with what they get.
        if (CellBuffer::inside(row, col)) cells.push_back(row * kCols + col);
    };
    // This row starts two columns in and runs on to right() + 2, which takes in the corner. The
    // side loop therefore stops at bottom(), and no cell is listed twice.
    for (int col = r.left + 2; col < r.left + 2 + r.cols; ++col) add(r.bottom() + 1, col);
    for (int row = r.top + 1; row <= r.bottom(); ++row) {
        add(row, r.right() + 1);
        add(row, r.right() + 2);
    }
    return cells;
}

bool isDoubleFrame(Border b) {
    return b == Border::Double;
}

const FrameChars& frameChars(Border b) {
    return isDoubleFrame(b) ? kDoubleFrame : kSingleFrame;
}

// The character for a line crossing an existing perpendicular line, or 0 if there is none.
std::uint8_t crossing(std::uint8_t existing, Orientation o, LineStyle style) {
    // The result depends on which direction is double, not on which line came first: a double
    // horizontal over a single vertical gives 0xD8, and so does a single vertical over a double
    // horizontal.
    const bool dbl = style == LineStyle::Double;
    const std::uint8_t otherSingle =
        o == Orientation::Horizontal ? kSingleFrame.vertical : kSingleFrame.horizontal;
    const std::uint8_t otherDouble =
        o == Orientation::Horizontal ? kDoubleFrame.vertical : kDoubleFrame.horizontal;
    if (existing == otherSingle) {
        if (!dbl) return 0xC5;
        return o == Orientation::Horizontal ? 0xD8 : 0xD7;
    }
    if (existing == otherDouble) {
        if (dbl) return 0xCE;
        return o == Orientation::Horizontal ? 0xD7 : 0xD8;
    }
    return 0;
}

}  // namespace

// The defaults are copied, so later changes to them leave this window as it is. A -1 is resolved
// here once, from the window's size without its shadow; outer_ then holds real coordinates.
Window::Window(Screen& screen, int top, int left, int rows, int cols, int colour, Border border)
    : screen_(screen),
      outer_{top == -1 ? centredStart(kRows, rows) : top,
             left == -1 ? centredStart(kCols, cols) : left, rows, cols},
      colour_(colour),
      border_(border),
      style_(screen.windowDefaults().style),
      shape_(screen.windowDefaults().shape),
      stepLimit_(screen.windowDefaults().stepLimit),
      shadow_(screen.windowDefaults().shadow) {}

// Closing uses the screen's stack and cells, so the Screen must outlive its windows.
Window::~Window() {
    close();
}

void Window::setOpening(OpenStyle style, StartShape shape, int stepLimit) {
    style_ = style;
    shape_ = shape;
    // explodeSteps clamps its count between 1 and this limit, and std::clamp needs the upper bound
    // to be no less than the lower.
    stepLimit_ = std::max(1, stepLimit);
}

// The title is only stored here; it appears when open draws the complete frame.
void Window::setTitle(std::string title, int col, int colour) {
    title_ = std::move(title);
    titleCol_ = col;
    titleColour_ = colour;
}

// Each edge travels on its own from the start shape to its final place, and the longest journey
// sets the number of steps. From the top-left corner, 10 rows by 40 columns give distances 9 and
// 39; with a limit of 10, the first step has moved the bottom by 1 and the right by 4, a rectangle
// of 2 by 5. The start shape itself is not in the list.
std::vector<Rect> Window::explodeSteps() const {
    const Rect& o = outer_;
    Rect s;
    switch (shape_) {
        case StartShape::TopLeft:
            s = {o.top, o.left, 1, 1};
            break;
        case StartShape::MiddleColumn:
            s = {o.top, (o.left + o.right()) / 2, o.rows, 1};
            break;
        case StartShape::CentrePoint:
            s = {(o.top + o.bottom()) / 2, (o.left + o.right()) / 2, 1, 1};
            break;
    }
    const int dTop = o.top - s.top, dLeft = o.left - s.left;
    const int dBottom = o.bottom() - s.bottom(), dRight = o.right() - s.right();
    int steps = std::max({std::abs(dTop), std::abs(dLeft), std::abs(dBottom), std::abs(dRight)});
    // At least one step, even when the start shape is already the whole window; move divides by
    // this count.
    steps = std::clamp(steps, 1, stepLimit_);
    // distance * step / steps rounded half away from zero, in whole numbers.
    auto move = [steps](int from, int distance, int step) {
        // Adding steps before dividing by twice steps does the rounding. At the last step the part
        // is exactly the distance, so the last rectangle equals outer_, which open relies on.
        const int part = (2 * std::abs(distance) * step + steps) / (2 * steps);
        return from + (distance < 0 ? -part : part);
    };
    std::vector<Rect> rects;
    for (int i = 1; i <= steps; ++i) {
        const int top = move(s.top, dTop, i), left = move(s.left, dLeft, i);
        const int bottom = move(s.bottom(), dBottom, i), right = move(s.right(), dRight, i);
        rects.push_back({top, left, bottom - top + 1, right - left + 1});
    }
    return rects;
}

// Must run before anything of the window is drawn, or the window would save its own cells.
SavedCells Window::cellsBeneath() const {
    SavedCells saved;
    for (int row = outer_.top; row <= outer_.bottom(); ++row) {
        for (int col = outer_.left; col <= outer_.right(); ++col) {
            if (CellBuffer::inside(row, col)) {
                saved.emplace_back(row * kCols + col, screen_.cells().at(row, col));
            }
        }
    }
    if (shadow_.enabled) {
        for (int index : shadowCells(outer_)) {
            saved.emplace_back(index, screen_.cells().cells[static_cast<std::size_t>(index)]);
        }
    }
    return saved;
}

// Blanks the whole rectangle, then draws the edges between the corners, then the corners.
void Window::drawFrame(const Rect& r) {
    const std::uint8_t attr = screen_.attribute(colour_);
    for (int row = r.top; row <= r.bottom(); ++row) screen_.fill(row, r.left, r.right(), ' ', attr);
    // With fewer than two rows or columns there is no room for opposite edges, so the early
    // exploding steps can be plain blocks of colour.
    if (border_ == Border::None || r.rows < 2 || r.cols < 2) return;
    const FrameChars& f = frameChars(border_);
    screen_.fill(r.top, r.left + 1, r.right() - 1, f.horizontal, attr);
    screen_.fill(r.bottom(), r.left + 1, r.right() - 1, f.horizontal, attr);
    for (int row = r.top + 1; row < r.bottom(); ++row) {
        screen_.put(row, r.left, f.vertical, attr);
        screen_.put(row, r.right(), f.vertical, attr);
    }
    screen_.put(r.top, r.left, f.topLeft, attr);
    screen_.put(r.top, r.right(), f.topRight, attr);
    screen_.put(r.bottom(), r.right(), f.bottomRight, attr);
    screen_.put(r.bottom(), r.left, f.bottomLeft, attr);
}

void Window::drawTitle() {
    if (title_.empty() || border_ == Border::None) return;
    const int len = static_cast<int>(title_.size());
    // A title of 6 characters on a window 20 wide starts 7 cells from the left corner.
    const int col = titleCol_ == kCentre ? outer_.left + centredStart(outer_.cols, len)
                                         : outer_.left + titleCol_;
    screen_.put(outer_.top, col, title_,
                screen_.attribute(titleColour_ < 0 ? colour_ : titleColour_));
}

void Window::drawShadow() {
    if (!shadow_.enabled) return;
    const std::uint8_t attr = screen_.attribute(shadow_.colour);
    for (int index : shadowCells(outer_)) {
        Cell& cell = screen_.cells().cells[static_cast<std::size_t>(index)];
        cell.attr = attr;
        // Without a shade character only the colour changes, and the text beneath stays readable
        // in the shadow.
        if (shadow_.shadeChar != 0) cell.ch = shadow_.shadeChar;
    }
}

void Window::open() {
    // A second push would save the window's own picture as what lies beneath it.
    if (isOpen()) return;
    screen_.windows().push(*this, outer_, cellsBeneath());
    // The last exploding step is the complete window; a plain opening is just that step.
    const std::vector<Rect> steps =
        style_ == OpenStyle::Exploding ? explodeSteps() : std::vector<Rect>{outer_};
    // Each step contains the one before, so nothing needs erasing between them.
    for (const Rect& r : steps) {
        drawFrame(r);
        if (r == outer_) {
            drawTitle();
            drawShadow();
        }
        if (style_ == OpenStyle::Exploding) screen_.pause(kExplodePauseMs);
    }
    curRow_ = curCol_ = 0;
}

void Window::close() {
    if (!isOpen()) return;
    // Taken off first: this also removes the windows lying on this one, so the shrinking steps
    // start from a screen without them.
    const SavedCells beneath = screen_.windows().takeOff(*this);
    if (style_ == OpenStyle::Exploding) {
        const std::vector<Rect> steps = explodeSteps();
        // The full window is already showing, so the steps run backwards from the last but one.
        // The covered cells go back before each smaller frame, or the rim of the larger one would
        // remain.
        for (auto it = steps.rbegin() + 1; it < steps.rend(); ++it) {
            putBack(screen_.cells(), beneath);
            drawFrame(*it);
            screen_.pause(kExplodePauseMs);
        }
    }
    putBack(screen_.cells(), beneath);
}

void Window::move(const Rect& outer) {
    const bool wasOpen = isOpen();
    const OpenStyle style = style_;
    // A plain style for the moment makes close and open skip their steps and pauses; the real
    // style returns at the end.
    style_ = OpenStyle::Plain;
    close();
    outer_ = outer;
    if (wasOpen) open();
    style_ = style;
}

std::optional<TextPosition> Window::hit(const MouseEvent& mouse) const {
    // A closed window is not on the stack, so it fails this test as well. For a framed window at
    // row 5, column 10 without a margin, the top-left corner gives (-1, -1).
    if (screen_.windows().windowAt(mouse.row, mouse.col) != this) return std::nullopt;
    return TextPosition{mouse.row - textTop(), mouse.col - textLeft()};
}

void Window::clear() {
    fill(' ', colour_);
    curRow_ = curCol_ = 0;
}

void Window::fill(std::uint8_t ch, int colour) {
    const std::uint8_t attr = screen_.attribute(colour);
    for (int row = textTop(); row < textTop() + textRows(); ++row) {
        // The side margins are filled too, although text never starts there by default; only the
        // frame is spared.
        screen_.fill(row, outer_.left + frame(), outer_.right() - frame(), ch, attr);
    }
}

// In 38 columns, a text of 10 starts at 14 when centred and at 28 when flush right. One too long
// for the area starts at 0 in both cases.
int Window::textColumn(int col, int length) const {
    if (col == kCentre) return length > textCols() ? 0 : (textCols() - length) / 2;
    if (col == kFlushRight) return std::max(0, textCols() - length);
    return col;
}

void Window::writeAttr(int row, int col, std::string_view text, std::uint8_t attr) {
    // A row outside the text area is ignored, and the cursor stays where it was.
    if (row < 0 || row >= textRows()) return;
    const int start = textColumn(col, static_cast<int>(text.size()));
    // Text is cut at the right edge, never wrapped: 12 characters at column 30 of 38 show 8 and
    // leave the cursor at 38, where a further write shows nothing.
    const int room = std::max(0, textCols() - start);
    const std::string_view shown = text.substr(0, std::min<std::size_t>(text.size(), room));
    screen_.put(textTop() + row, textLeft() + start, shown, attr);
    const int end = start + static_cast<int>(shown.size());
    if (restOfRow_) {
        // The rest of the row takes the window's own colour, even when the text has another.
        const std::uint8_t own = screen_.attribute(colour_);
        for (int c = end; c < textCols(); ++c)
            screen_.put(textTop() + row, textLeft() + c, ' ', own);
    }
    curRow_ = row;
    curCol_ = end;
}

void Window::write(int row, int col, std::string_view text) {
    writeAttr(row, col, text, screen_.attribute(colour_));
}

void Window::write(int row, int col, std::string_view text, int colour) {
    writeAttr(row, col, text, screen_.attribute(colour));
}

void Window::write(std::string_view text) {
    write(curRow_, curCol_, text);
}

void Window::separator(Orientation orientation, LineStyle style, int row, int col, int length,
                       int colour) {
    const std::uint8_t attr = screen_.attribute(colour);
    const bool dblLine = style == LineStyle::Double;
    const FrameChars& line = dblLine ? kDoubleFrame : kSingleFrame;
    const bool horizontal = orientation == Orientation::Horizontal;
    const std::uint8_t ch = horizontal ? line.horizontal : line.vertical;
    const int r0 = textTop() + row, c0 = textLeft() + col;
    for (int i = 0; i < length; ++i) {
        const int r = horizontal ? r0 : r0 + i;
        const int c = horizontal ? c0 + i : c0;
        // The length is not cut to the text area; only cells off the screen are skipped.
        if (!CellBuffer::inside(r, c)) continue;
        // The cell is read before it is overwritten, so a separator joins lines already drawn
        // across its path.
        const std::uint8_t cross = crossing(screen_.cells().at(r, c).ch, orientation, style);
        screen_.put(r, c, cross != 0 ? cross : ch, attr);
    }
    if (border_ == Border::None) return;
    // The first index is the style of the line, the second that of the border it meets.
    const Junctions& j = kJunctions[dblLine][isDoubleFrame(border_)];
    if (horizontal) {
        // An end joins the border only when it is right beside it: in a window 40 wide without a
        // margin, column 0 and length 38 join both sides.
        if (c0 - 1 == outer_.left) screen_.put(r0, outer_.left, j.left, attr);
        if (c0 + length == outer_.right()) screen_.put(r0, outer_.right(), j.right, attr);
    } else {
        if (r0 - 1 == outer_.top) screen_.put(outer_.top, c0, j.top, attr);
        if (r0 + length == outer_.bottom()) screen_.put(outer_.bottom(), c0, j.bottom, attr);
    }
}

void Window::setCursor(int row, int col) {
    curRow_ = row;
    curCol_ = col;
}

// Writing moves only the window's own cursor; call this again afterwards to bring the screen's
// cursor along.
void Window::showCursor() {
    screen_.setCursor(textTop() + curRow_, textLeft() + curCol_);
    screen_.showCursor();
}

}  // namespace screen
