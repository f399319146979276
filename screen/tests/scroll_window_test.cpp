/*
 * Checks a scrolling text view in two windows, one with 22 text rows and one with 4. Keys reach
 * the view either straight through handle or queued in the backend and read by runModal, which the
 * tests use where the end of the loop or the refusal tones matter. Results are read from the
 * screen's cells or as a ScrollView, whose four numbers are the first text row and column in
 * sight, then the cursor's row and column counted from the window's corner. The text row under the
 * cursor is thus the first plus the third number.
 */
#include "screen/scroll_window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/headless/headless_backend.hpp"
#include "screen/ready_made.hpp"

namespace screen {
namespace {

std::vector<KeyCode> times(int n, KeyCode key) {
    // The parentheses ask for n copies of the key; braces would be read as a list of elements.
    return std::vector<KeyCode>(static_cast<std::size_t>(n), key);
}

// Rows "row 0", "row 1", ... with row `wide` 100 characters long.
std::vector<std::string> numberedRows(int count, int wide = -1) {
    std::vector<std::string> rows;
    // The index starts at 0, so the default of -1 for `wide` matches no row and leaves them all
    // short.
    for (int i = 0; i < count; ++i) {
        std::string row = "row " + std::to_string(i);
        if (i == wide) row += std::string(100 - row.size(), '.');
        rows.push_back(row);
    }
    return rows;
}

// The order of the members matters: the screen is built on the backend and the windows on the
// screen, and they are destroyed in the reverse order.
struct ScrollWindowTest : ::testing::Test {
    HeadlessBackend backend;
    Screen scr{backend};
    ScrollKeyTable keys;
    // 22 rows x 78 columns of text, as a full-screen report.
    Window tall{scr, 0, 0, 24, 80, 43, Border::Double};
    // 4 rows x 76 columns of text, as the help window.
    std::unique_ptr<Window> low = makeHelpWindow(scr, false);
    std::vector<std::string> rows;

    // Passes the keys to the view without the modal loop and drops the replies, so a refused key
    // shows up here only as an unchanged view.
    ScrollView press(ScrollWindow& w, std::initializer_list<KeyCode> pressed) {
        for (KeyCode k : pressed) w.handle(KeyEvent{k});
        return w.view();
    }
    // Reads the screen's own cells, so no flush is needed first, and cuts away the frame and
    // whatever lies beside the window.
    std::string textRow(const Window& w, int r) const {
        return rowText(scr.cells(), w.textTop() + r).substr(w.textLeft(), w.textCols());
    }
    int beeps() const { return static_cast<int>(backend.tones().size()); }
};

// A page is one row less than the window, and the view stops where the last text row reaches the
// window's last row. With 60 rows in 22 the limit is 38: the first PgDn goes to 21, the second
// would reach 42 and stops at 38. Of 25 Downs, 21 take the cursor to the last row and the other 4
// scroll.
TEST_F(ScrollWindowTest, VerticalMovementsOverShortAndLongTexts) {
    struct Case {
        const char* name;
        int rowCount;
        bool lowWindow;
        std::vector<KeyCode> keys;
        ScrollView expected;
    };
    const std::vector<Case> cases = {
        {"short text: Down stops on its last row", 10, false, times(12, kDown), {0, 0, 9, 0}},
        {"short text: pages do nothing", 10, false, {kDown, kPgDn, kPgUp}, {0, 0, 1, 0}},
        {"Down at the window's last row scrolls", 60, false, times(25, kDown), {4, 0, 21, 0}},
        {"Up at the first row scrolls back", 60, false, {{kPgDn, kUp}}, {20, 0, 0, 0}},
        {"Up at the very top stays", 60, false, {{kUp}}, {0, 0, 0, 0}},
        {"first page", 60, false, {{kPgDn}}, {21, 0, 0, 0}},
        {"second page stops at the end", 60, false, {{kPgDn, kPgDn}}, {38, 0, 0, 0}},
        {"third page does nothing", 60, false, {{kPgDn, kPgDn, kPgDn}}, {38, 0, 0, 0}},
        {"page keeps the cursor's row", 60, false, {{kDown, kDown, kPgDn}}, {21, 0, 2, 0}},
        {"page up stops at the top", 60, false, {{kPgDn, kPgDn, kPgUp, kPgUp}}, {0, 0, 0, 0}},
        {"Home: first row of the window", 60, false, {{kPgDn, kDown, kHome}}, {21, 0, 0, 0}},
        {"Home again: start of the text", 60, false, {{kPgDn, kDown, kHome, kHome}}, {0, 0, 0, 0}},
        {"Home at the top: first row", 60, false, {{kDown, kDown, kHome}}, {0, 0, 0, 0}},
        {"3 rows: Down stops on row 2", 3, true, times(5, kDown), {0, 0, 2, 0}},
        {"3 rows: PgDn does nothing", 3, true, {{kPgDn}}, {0, 0, 0, 0}},
        {"4-row page is 3 rows", 30, true, {{kPgDn, kPgDn}}, {6, 0, 0, 0}},
        {"empty text: nothing moves", 0, true, {{kDown, kPgDn, kEnd, kEnd}}, {0, 0, 0, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows = numberedRows(c.rowCount);
        ScrollWindow w(c.lowWindow ? *low : tall, keys);
        w.setText(rows);
        w.show();
        for (KeyCode k : c.keys) w.handle(KeyEvent{k});
        EXPECT_EQ(w.view(), c.expected);
        // The cases share the two windows, so each one closes its window before the next shows it
        // again.
        w.close();
    }
}

TEST_F(ScrollWindowTest, ColumnMovementsOverAWideRow) {
    rows = numberedRows(30, 1);  // row 1 is 100 characters: the view can go 24 columns right
    ScrollWindow w(*low, keys);
    w.setText(rows);
    w.show();
    // Of the 105 presses, 75 take the cursor to the last column, 24 scroll the view to its limit
    // of 100 - 76, and the last 6 change nothing.
    for (KeyCode k : times(75 + 30, kRight)) w.handle(KeyEvent{k});
    EXPECT_EQ(w.view(), (ScrollView{0, 24, 0, 75}));
    EXPECT_EQ(textRow(*low, 1), std::string(76, '.'));
    EXPECT_EQ(press(w, {kLeft}), (ScrollView{0, 24, 0, 74}));
    EXPECT_EQ(press(w, {kHome}), (ScrollView{0, 0, 0, 0}));
    EXPECT_EQ(press(w, {kLeft}), (ScrollView{0, 0, 0, 0}));
    // End: the ends of the longest rows at once, then the window's last row, then the text's.
    EXPECT_EQ(press(w, {kEnd}), (ScrollView{0, 24, 0, 75}));
    EXPECT_EQ(press(w, {kEnd}), (ScrollView{0, 24, 3, 75}));
    EXPECT_EQ(press(w, {kEnd}), (ScrollView{26, 24, 3, 75}));
    EXPECT_EQ(press(w, {kEnd}), (ScrollView{26, 24, 3, 75}));
    // Two pages up lead from 26 to 20 and Up puts the cursor on row 2. The column is already at
    // its end, so a single End goes on to the window's last row.
    EXPECT_EQ(press(w, {kPgUp, kPgUp, kUp, kEnd}), (ScrollView{20, 24, 3, 75}));
    // Home takes the column back first, then the rows.
    EXPECT_EQ(press(w, {kHome, kHome, kHome}), (ScrollView{0, 0, 0, 0}));
    // In the first column, Left moves the view.
    w.setView({0, 10, 0, 0});
    EXPECT_EQ(press(w, {kLeft}), (ScrollView{0, 9, 0, 0}));
}

TEST_F(ScrollWindowTest, DrawsTheViewCutToTheWindowWithTheCursorShown) {
    rows = numberedRows(30);
    rows[0] = std::string(80, 'x');
    ScrollWindow w(tall, keys);
    w.setText(rows);
    w.setHorizontalScrolling(false);
    w.show();
    EXPECT_EQ(textRow(tall, 0), std::string(78, 'x'));
    EXPECT_EQ(scr.cells().at(1, 79).ch, 0xBA);  // the row is cut, the frame stays
    EXPECT_EQ(textRow(tall, 21), "row 21" + std::string(72, ' '));
    EXPECT_EQ(scr.cells().at(3, 1).attr, 0x1B);
    // The page of 21 rows is cut to 8, the limit for 30 rows in 22. The cursor then stands on
    // window row 2, which is screen row 3 below the frame.
    press(w, {kPgDn, kDown, kDown});
    EXPECT_EQ(textRow(tall, 0), "row 8" + std::string(73, ' '));
    EXPECT_EQ(textRow(tall, 21), "row 29" + std::string(72, ' '));
    scr.flush();
    EXPECT_EQ(backend.lastCursor(), (CursorState{3, 1, true}));
    // A key that only moves the cursor leaves the rows alone; one that moves the view redraws.
    scr.put(10, 10, 'M', 0x07);
    // The 'M' was put on the screen behind the view's back, so it lasts only until the rows are
    // drawn again. Up keeps the view at 8; PgUp moves it to 0 and wipes the mark.
    press(w, {kUp});
    EXPECT_EQ(scr.cells().at(10, 10).ch, 'M');
    press(w, {kPgUp});
    EXPECT_EQ(textRow(tall, 9), "row 9" + std::string(73, ' '));
    // Past the end of the text the rows are blank.
    rows.resize(10);
    w.setText(rows);
    // Ten rows fit in the window, so keys could not scroll this far, but setView takes the
    // position as given.
    w.setView({5, 0, 0, 0});
    EXPECT_EQ(textRow(tall, 4), "row 9" + std::string(73, ' '));
    EXPECT_EQ(textRow(tall, 5), std::string(78, ' '));
    // Without horizontal scrolling the column keys are refused.
    EXPECT_EQ(w.handle(KeyEvent{kRight}).outcome, Outcome::Refused);
    EXPECT_EQ(w.handle(KeyEvent{kEnd}).outcome, Outcome::Refused);
    EXPECT_EQ(w.view(), (ScrollView{5, 0, 0, 0}));
}

TEST_F(ScrollWindowTest, EscapeClosesAndGivesBackScreenAndCursor) {
    scr.put(5, 5, "beneath", 0x07);
    scr.setCursor(7, 9);
    // The copy is taken after the text and cursor are set and before show, so it is the state that
    // closing has to restore.
    const CellBuffer before = scr.cells();
    rows = numberedRows(40);
    ScrollWindow w(tall, keys);
    w.setText(rows);
    w.show();
    backend.pushKeys({kDown, kPgDn, kEsc});
    EXPECT_EQ(runModal(scr, w), kEsc);
    EXPECT_FALSE(tall.isOpen());
    EXPECT_EQ(scr.cells(), before);
    // The cursor gets back its hidden state as well as its place, although the view had shown it.
    EXPECT_EQ(scr.cursor(), (CursorState{7, 9, false}));
}

TEST_F(ScrollWindowTest, F10EndsTheLoopWithTheWindowOpen) {
    rows = numberedRows(40);
    ScrollWindow w(tall, keys);
    w.setText(rows);
    w.show();
    backend.pushKeys({kDown, kF10});
    EXPECT_EQ(runModal(scr, w), kF10);
    EXPECT_TRUE(tall.isOpen());
    EXPECT_EQ(w.view(), (ScrollView{0, 0, 1, 0}));
}

// The table is changed after both views were built on it, and both follow. With its binding
// removed, F10 no longer ends the loop but is refused like the unbound 'x'.
TEST_F(ScrollWindowTest, TableChangesHoldForEveryWindowThatSharesIt) {
    rows = numberedRows(40);
    ScrollWindow first(tall, keys);
    ScrollWindow second(*low, keys);
    first.setText(rows);
    second.setText(rows);
    int zooms = 0;
    keys.remove(kF10);
    keys.bind(kLeft, [](ScrollWindow&) { return KeyReply::refused(); });
    keys.bind(kAltF1, [&zooms](ScrollWindow& w) {
        ++zooms;
        w.lineDown();
        return KeyReply::handled();
    });
    keys.bind(kEnter, ScrollAction::PageDown);
    for (ScrollWindow* w : {&first, &second}) {
        w->show();
        backend.pushKeys({kF10, kLeft, 'x', kAltF1, kEnter, kEsc});
        EXPECT_EQ(runModal(scr, *w), kEsc);
    }
    EXPECT_EQ(zooms, 2);
    EXPECT_EQ(beeps(), 6);  // F10, Left and 'x' in each window
    // Alt-F1 moves the cursor down one row, then Enter pages: the tall window stops at 40 - 22 =
    // 18, the low one moves its 3 rows.
    EXPECT_EQ(first.view(), (ScrollView{18, 0, 1, 0}));
    EXPECT_EQ(second.view(), (ScrollView{3, 0, 1, 0}));
}

TEST_F(ScrollWindowTest, MovingToAnotherSizeKeepsTheView) {
    rows = numberedRows(40);
    auto zoomed = makeHelpWindow(scr, true);
    ScrollWindow w(*low, keys);
    w.setText(rows);
    w.show();
    press(w, {kPgDn, kDown, kDown});
    w.moveTo(*zoomed);
    EXPECT_FALSE(low->isOpen());
    EXPECT_EQ(w.view(), (ScrollView{3, 0, 2, 0}));
    EXPECT_EQ(textRow(*zoomed, 21), "row 24" + std::string(70, ' '));
    // Back to 4 rows with the cursor further down: the cursor's text row stays in sight.
    press(w, {kDown, kDown, kDown, kDown});
    // The cursor is on window row 6 with the view at 3, so on text row 9. Four rows have no row 6:
    // the cursor goes to the last one, 3, and the view moves to 6, which keeps 6 + 3 = 9.
    w.moveTo(*low);
    EXPECT_FALSE(zoomed->isOpen());
    EXPECT_EQ(w.view(), (ScrollView{6, 0, 3, 0}));
    EXPECT_EQ(textRow(*low, 3), "row 9" + std::string(71, ' '));
    EXPECT_EQ(rowText(scr.cells(), 0), std::string(80, ' '));  // the zoomed window is gone
}

}  // namespace
}  // namespace screen
