// Seeded frames: each one a few of the changes programs make to the one before.
#include "seeded_frames.hpp"

#include <string_view>

#include "screen/box_chars.hpp"

namespace screen {
namespace {

// splitmix64: its numbers are the same everywhere, unlike those of the standard distributions.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        // The state moves on before it is mixed, so each call works from a new value. The
        // arithmetic is unsigned and wraps at 64 bits by definition, so overflow here is part of
        // the method.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(1, 3) is 1 + below(3), so 1, 2 or 3. high must not be less
    // than low, or below() could be asked to divide by zero.
    int between(int low, int high) { return low + below(high - low + 1); }

  private:
    std::uint64_t state_;
};

// The attributes programs draw in most, and now and then any of the 256.
std::uint8_t attribute(Random& random) {
    static constexpr std::uint8_t kCommon[] = {0x07, 0x17, 0x1F, 0x1E, 0x30, 0x3F, 0x4F, 0x70,
                                               0x71, 0x9E, 0x9F, 0x0F, 0x00, 0x2F, 0x5E, 0x74};
    if (random.below(5) == 0) return static_cast<std::uint8_t>(random.below(256));
    // sizeof gives the number of entries only because each entry is one byte; a wider element type
    // would index past the end.
    return kCommon[random.below(static_cast<int>(sizeof kCommon))];
}

void fill(CellBuffer& cells, int top, int left, int bottom, int right, Cell cell) {
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) cells.at(row, col) = cell;
    }
}

// Starts anywhere in kWords and runs round its end: from index 48 of its 50 characters come "8",
// "9", then "P". Text is clipped at the right edge and does not go on in the next row; a length of
// zero or less writes nothing.
void text(CellBuffer& cells, Random& random, int row, int col, int length, std::uint8_t attr) {
    static constexpr std::string_view kWords = "PRESS ANY KEY TO CONTINUE mean sd 1-RUN 0123456789";
    const int start = random.below(static_cast<int>(kWords.size()));
    for (int i = 0; i < length && col + i < kCols; ++i) {
        const char c = kWords[static_cast<std::size_t>(start + i) % kWords.size()];
        cells.at(row, col + i) = {static_cast<std::uint8_t>(c), attr};
    }
}

void window(CellBuffer& cells, Random& random) {
    // Leaves at least two rows below and two columns to the right, so that every window has an
    // inside. With 25 rows top is at most 22, and bottom can still be 24.
    const int top = random.below(kRows - 2), left = random.below(kCols - 2);
    const int bottom = random.between(top + 2, std::min(kRows - 1, top + 14));
    const int right = random.between(left + 2, std::min(kCols - 1, left + 60));
    const std::uint8_t attr = attribute(random);
    const FrameChars& f = random.below(2) ? kDoubleFrame : kSingleFrame;
    // The fill covers the border cells too, so it has to come before the frame is drawn.
    fill(cells, top, left, bottom, right, {' ', attr});
    for (int col = left + 1; col < right; ++col) {
        cells.at(top, col) = cells.at(bottom, col) = {f.horizontal, attr};
    }
    for (int row = top + 1; row < bottom; ++row) {
        cells.at(row, left) = cells.at(row, right) = {f.vertical, attr};
    }
    cells.at(top, left) = {f.topLeft, attr};
    cells.at(top, right) = {f.topRight, attr};
    cells.at(bottom, left) = {f.bottomLeft, attr};
    cells.at(bottom, right) = {f.bottomRight, attr};
    for (int row = top + 1; row < bottom; row += 2) {
        // The text ends at right - 2, which leaves a blank column inside each side. In the
        // narrowest window, right = left + 2, the length is -1 and no text is drawn.
        text(cells, random, row, left + 2, right - left - 3, attr);
    }
}

// Rows top..bottom move by `by` (up when positive); the rows that come in hold new text.
void scroll(CellBuffer& cells, Random& random) {
    const int top = random.below(kRows - 3);
    const int bottom = random.between(top + 2, kRows - 1);
    // The distance stays below the height of the region, so at least one old row remains: three
    // rows move by at most 2, all 25 by at most 13.
    const int by = random.between(1, (bottom - top) / 2 + 1) * (random.below(2) ? 1 : -1);
    // Rows are read from a copy because the loop runs downwards: with by = -1, row top + 1 takes
    // its cells from row top, which has just been overwritten.
    const CellBuffer before = cells;
    for (int row = top; row <= bottom; ++row) {
        const int from = row + by;
        for (int col = 0; col < kCols; ++col) {
            cells.at(row, col) =
                from >= top && from <= bottom ? before.at(from, col) : Cell{' ', 0x17};
        }
        if (from < top || from > bottom) text(cells, random, row, 1, random.between(1, 70), 0x17);
    }
}

void change(std::vector<SeededFrame>& frames, SeededFrame& frame, Random& random) {
    // Of eight equally likely draws a window takes two and every other change one; the default
    // case is the draw of 7.
    switch (random.below(8)) {
        case 0:
        case 1:
            window(frame.cells, random);
            break;
        case 2:
            text(frame.cells, random, random.below(kRows), random.below(kCols),
                 random.between(1, 40), attribute(random));
            break;
        case 3:
            for (int n = random.between(1, 30); n > 0; --n) {
                frame.cells.at(random.below(kRows), random.below(kCols)) = {
                    static_cast<std::uint8_t>(random.below(256)), attribute(random)};
            }
            break;
        case 4:
            scroll(frame.cells, random);
            break;
        // Needs at least one stored frame, which seededFrames ensures by storing before it changes
        // anything. Only the cells come back; the cursor stays where it is.
        case 5:
            // A window closes: an earlier frame comes back.
            frame.cells =
                frames[static_cast<std::size_t>(random.below(static_cast<int>(frames.size())))]
                    .cells;
            break;
        case 6:
            frame.cursor = {random.below(kRows), random.below(kCols), random.below(3) != 0};
            break;
        default:
            // Aims at the last three cells of the bottom row, since printing in the corner can
            // make a terminal with automatic margins scroll.
            frame.cells.at(kRows - 1, random.between(kCols - 3, kCols - 1)) = {
                static_cast<std::uint8_t>(random.between(0x20, 0xFE)), attribute(random)};
            break;
    }
}

}  // namespace

// Each frame is stored before it is changed, so the first is the plain background and later ones
// build on their predecessors. A count of zero or less gives no frames.
std::vector<SeededFrame> seededFrames(std::uint64_t seed, int count) {
    Random random(seed);
    std::vector<SeededFrame> frames;
    SeededFrame frame;
    fill(frame.cells, 0, 0, kRows - 1, kCols - 1, {kLightShade, 0x17});
    fill(frame.cells, kRows - 1, 0, kRows - 1, kCols - 1, {' ', 0x70});
    while (static_cast<int>(frames.size()) < count) {
        frames.push_back(frame);
        // One to three changes separate neighbouring frames; those made after the last frame is
        // stored are dropped.
        for (int n = random.between(1, 3); n > 0; --n) change(frames, frame, random);
    }
    return frames;
}

}  // namespace screen
