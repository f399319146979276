// The whole program on the in-memory terminal: menus, forms, the printer checks and the bytes
// that reach the print file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/printer_port.hpp"
#include "scenario/scenario.hpp"
#include "tests/support/fifo_reader.hpp"
#include "vanto/colours.hpp"
#include "vanto/main_menu.hpp"
#include "vanto/tests/worked_example.hpp"

namespace vanto {
namespace {

using namespace screen;

class VantoScenario : public ::testing::Test {
  protected:
    // Runs the program with the given print file, or printer, until it quits or the keys run out.
    std::optional<int> run(const std::string& printFile = "vanto.prn") {
        platform::PrintFile printer(printFile);
        return run(printer);
    }
    std::optional<int> run(platform::PrinterPort& printer) {
        return s_.run([&printer](Screen& scr) { return runVanto(scr, printer); });
    }
    void keys(std::initializer_list<KeyCode> k) { s_.backend.pushKeys(k); }
    void text(std::string_view t) { s_.backend.pushText(t); }
    void quit() { keys({kEsc, kEsc, '6', kEnter}); }
    bool shows(std::string_view what) const { return s_.text().find(what) != std::string::npos; }
    std::string printed() const { return s_.directory.read("vanto.prn"); }
    int tonesOf(int frequency, int duration) const {
        int n = 0;
        for (const RecordedTone& t : s_.backend.tones()) {
            n += t.request.frequency == frequency && t.request.duration == duration;
        }
        return n;
    }
    bool formOpen() const { return s_.ch(14, 0) == 0xC9; }

    scenario::Scenario s_;
};

TEST_F(VantoScenario, UniformIntegersPrintTheWorkedExampleAndQuit) {
    fillKind1Example(s_);
    keys({kF10, ' ', kEsc, kEsc, '6', kEnter});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(printed(), kKind1Example);
    EXPECT_EQ(tonesOf(800, 6), 1);
    EXPECT_EQ(tonesOf(300, 5), 1);
    // The exit sequence leaves a blank screen with the cursor where it started.
    for (int row = 0; row < kRows; ++row) EXPECT_EQ(s_.row(row), std::string(80, ' '));
    EXPECT_EQ(s_.backend.lastCursor().row, 0);
    EXPECT_EQ(s_.backend.lastCursor().col, 0);
}

TEST_F(VantoScenario, RunsAppendAndTheSameSeedRepeatsTheSeries) {
    fillKind1Example(s_);
    keys({kF10, ' ', kF10, ' '});
    quit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(printed(), kKind1Example + kKind1Example);
}

// The proportion field shows two decimals; a value typed with three is still the one used by the
// next run, so a second F10 repeats the first run byte for byte. Seed 1 gives 4958 ones in 9999
// draws at 0.505 (worked out from the generator's steps), 5006 at the 0.51 the field shows.
TEST_F(VantoScenario, SecondF10WithUnchangedValuesRepeatsTheRun) {
    keys({'3', '1'});
    text("1\r9999\r.505");
    keys({kF10, ' ', kF10, ' '});
    quit();
    EXPECT_EQ(run(), 0);
    const std::string out = printed();
    const std::string opening =
        "\r\n\n************* VANTO OUTPUT *************\r\n\n9999 Random 1's & 0's with Requested "
        "Proportion of 1's = 0.51 (Approx.)\r\nSeed = 1\r\n";
    const std::string closing =
        "Results: 4958 Ones & 5041 Zeros; Actual Proportion 1's = 0.496\r\n";
    const std::string first = out.substr(0, out.size() / 2);
    EXPECT_EQ(first.substr(0, opening.size()), opening);
    ASSERT_GE(first.size(), closing.size());
    EXPECT_EQ(first.substr(first.size() - closing.size()), closing);
    EXPECT_EQ(out.substr(out.size() / 2), first);
}

TEST_F(VantoScenario, F10WithStartValuesRefusesInTheSeedField) {
    keys({'4', kF10});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows("Field value is too large or small"));
    EXPECT_EQ(tonesOf(100, 30), 1);
    EXPECT_EQ(s_.backend.lastCursor().row, 16);  // in the seed field
    EXPECT_EQ(s_.backend.lastCursor().col, 1 + 2 + 35);
    EXPECT_EQ(printed(), "");
}

TEST_F(VantoScenario, SeedAbove65535IsRefused) {
    keys({'4'});
    text("65536\r");
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows("Field value is too large or small"));
    EXPECT_EQ(s_.backend.lastCursor().row, 16);
    EXPECT_EQ(tonesOf(100, 30), 1);
}

TEST_F(VantoScenario, Seed65535AcceptedAndQuantityTakesFourDigits) {
    keys({'4'});
    text("65535\r12345");
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(s_.row(16).substr(3 + 35, 5), "65535");
    EXPECT_EQ(s_.row(16).substr(47 + 26, 4), "1234");
    // The fifth digit has no position to go to: the ERROR BEEP, not the refusal tone of a value.
    EXPECT_EQ(tonesOf(100, 10), 1);
    EXPECT_EQ(tonesOf(100, 30), 0);
}

TEST_F(VantoScenario, ValuesAreKeptAcrossForms) {
    keys({'5', '1'});
    text("77\r2\r6\r");
    keys({kEsc, '2'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows(" DIGIT SEQUENCE (0-9) "));
    EXPECT_EQ(s_.row(16).substr(3 + 35, 5), "   77");
    EXPECT_EQ(s_.row(16).substr(47 + 26, 4), "   2");
    EXPECT_EQ(s_.row(18).substr(3 + 42, 2), " 6");
}

TEST_F(VantoScenario, CrossFieldChecksAfterThePrinterTest) {
    struct Case {
        std::initializer_list<KeyCode> menu;
        const char* values;
        const char* message;
    };
    for (const Case& c :
         {Case{{'1', '1'}, "1\r3\r500\r500", "MAXIMUM VALUE Must be Greater than MINIMUM VALUE!"},
          Case{{'5', '1'}, "1\r3\r6\r6", "No. of Picks Must be Less than Largest Possible Number"},
          Case{{'5', '1'},
               "1\r3\r6\r0",
               "No. of Picks Must be Less than Largest Possible Number"}}) {
        scenario::Scenario fresh;
        platform::PrintFile printer("vanto.prn");
        fresh.backend.pushKeys(c.menu);
        fresh.backend.pushText(c.values);
        fresh.backend.pushKeys({kF10});
        EXPECT_EQ(fresh.run([&printer](Screen& scr) { return runVanto(scr, printer); }),
                  std::nullopt);
        const std::string screenNow = fresh.text();
        EXPECT_NE(screenNow.find(c.message), std::string::npos) << c.values;
        EXPECT_NE(screenNow.find("Press any Key to Return and Edit Form"), std::string::npos);
        EXPECT_EQ(fresh.directory.read("vanto.prn"), "") << c.values;
    }
}

TEST_F(VantoScenario, OffLinePrinterRepeatsUntilEscCloses) {
    keys({'4'});
    text("1\r3\r3");
    keys({kF10, ' '});  // still off-line: the message comes again
    EXPECT_EQ(run("no-such-dir/vanto.prn"), std::nullopt);
    EXPECT_TRUE(shows("Printer OFF-LINE -- Put it On-line & Press a Key to Continue"));
    EXPECT_TRUE(shows("OR: Press [ESC] to Cancel Printing"));
    EXPECT_EQ(tonesOf(100, 10), 2);
    EXPECT_TRUE(formOpen());
}

TEST_F(VantoScenario, EscAtOffLineMessageClosesTheForm) {
    keys({'4'});
    text("1\r3\r3");
    keys({kF10, kEsc});
    EXPECT_EQ(run("no-such-dir/vanto.prn"), std::nullopt);
    EXPECT_FALSE(formOpen());
    // Item 4 writes the menu's MESSAGE LINE text again.
    EXPECT_EQ(s_.row(23).substr(1, 20), "Menu Selection: Use ");
}

TEST_F(VantoScenario, PrintFileThatIsAPipeWithoutAReaderIsOffLineAndEscCancels) {
    ASSERT_EQ(::mkfifo("vanto.prn", 0644), 0);
    keys({'4'});
    text("1\r3\r3");
    keys({kF10, kEsc});
    quit();
    EXPECT_EQ(run(), 0);
    bool offLineShown = false;
    for (const CellBuffer& frame : s_.backend.frames()) {
        const std::string shown = screenText(frame);
        offLineShown =
            offLineShown ||
            (shown.find("Printer OFF-LINE -- Put it On-line & Press a Key to Continue") !=
                 std::string::npos &&
             shown.find("OR: Press [ESC] to Cancel Printing") != std::string::npos);
    }
    EXPECT_TRUE(offLineShown);
    EXPECT_EQ(tonesOf(100, 10), 1);
    EXPECT_EQ(tonesOf(800, 6), 0);  // no run
}

TEST_F(VantoScenario, PrintFileThatIsAPipeWithAReaderGetsTheRunByteForByte) {
    support::FifoReader reader("vanto.prn");
    fillKind1Example(s_);
    keys({kF10, ' '});
    quit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(reader.received(), kKind1Example);
}

TEST_F(VantoScenario, PrinterFailureDuringARunLosesPiecesAndReturnsToTheMenu) {
    // Kind 9 sends six pieces; on a full device every one fails and is acknowledged.
    keys({'5', '2'});
    text("1\r2\r4");
    keys({kF10});
    for (int i = 0; i < 6; ++i) keys({' '});
    keys({' '});  // the "Finished Processing" prompt
    EXPECT_EQ(run("/dev/full"), std::nullopt);
    EXPECT_EQ(s_.backend.bells(), 6);
    EXPECT_EQ(tonesOf(800, 6), 1);
    EXPECT_FALSE(formOpen());
    EXPECT_EQ(s_.ch(8, 2), 0xC9);  // back in the lottery sub-menu
}

// A printer that stays off-line asks for a key at every piece; ESC at the failure message ends
// that: the rest of the run is not sent and the program is back at the menu.
TEST_F(VantoScenario, EscAtTheFailureMessageAbandonsTheRestOfTheRun) {
    keys({'5', '2'});
    text("1\r2\r4");
    keys({kF10, kEsc});
    keys({' '});  // the "Finished Processing" prompt
    EXPECT_EQ(run("/dev/full"), std::nullopt);
    EXPECT_EQ(s_.backend.bells(), 1);
    EXPECT_EQ(tonesOf(800, 6), 1);
    EXPECT_EQ(s_.ch(8, 2), 0xC9);  // back in the lottery sub-menu
}

// A queue lost while printing: ready when asked, then every piece and the end of the job fail.
struct LostQueue : platform::PrinterPort {
    std::uint8_t status() override { return platform::kPrinterReady; }
    bool write(std::string_view) override {
        ++writes;
        return false;
    }
    bool endJob() override { return false; }
    int writes = 0;
};

// ESC at the first failure message abandons the job's end too: the run asks for no more keys.
TEST_F(VantoScenario, EscAtTheFailureMessageAlsoAbandonsTheEndOfTheJob) {
    LostQueue queue;
    keys({'5', '2'});
    text("1\r2\r4");
    keys({kF10, kEsc});
    keys({' '});  // the "Finished Processing" prompt
    EXPECT_EQ(run(queue), std::nullopt);
    EXPECT_EQ(queue.writes, 1);
    EXPECT_EQ(s_.backend.bells(), 1);
    EXPECT_EQ(tonesOf(800, 6), 1);
    EXPECT_EQ(s_.ch(8, 2), 0xC9);  // back in the lottery sub-menu
}

// Keys typed while the printer was being asked answer no message: the off-line message waits
// for a key typed after it shows.
TEST_F(VantoScenario, KeysTypedDuringThePrinterCheckAreDiscarded) {
    keys({'4'});
    text("1\r3\r3");
    keys({kF10});
    s_.backend.typeAhead({' ', ' '});
    keys({kEsc});
    EXPECT_EQ(run("no-such-dir/vanto.prn"), std::nullopt);
    EXPECT_EQ(tonesOf(100, 10), 1);
    EXPECT_FALSE(formOpen());
}

TEST_F(VantoScenario, PrinterFailureMessage) {
    keys({'5', '2'});
    text("1\r2\r4");
    keys({kF10});
    EXPECT_EQ(run("/dev/full"), std::nullopt);
    EXPECT_TRUE(shows("PRINTER WENT OFF-LINE WHILE PROCESSING: OUTPUT IS INVALID FOR THIS RUN!"));
    EXPECT_TRUE(shows("GET PRINTER BACK ON-LINE. THEN PRESS ANY KEY TO RESUME"));
    EXPECT_FALSE(formOpen());
}

TEST_F(VantoScenario, KeysTypedDuringARunAreDiscarded) {
    keys({'4'});
    text("1\r3\r3");
    keys({kF10, ' '});
    s_.backend.typeAhead({kEsc, '9'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(formOpen());
    EXPECT_EQ(s_.row(16).substr(3 + 35, 5), "    1");
}

TEST_F(VantoScenario, EscInTheMainMenuDoesNothing) {
    keys({kEsc, kEsc});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows(" MAIN MENU "));
    EXPECT_EQ(s_.backend.tones().size(), 0u);
}

TEST_F(VantoScenario, LotterySubMenuOpensOnTheLeftTheOthersOnTheRight) {
    keys({'5'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows(" SUB-MENU: Lottery Numbers "));
    EXPECT_EQ(s_.ch(8, 2), 0xC9);
}

TEST_F(VantoScenario, SubMenuEscReturnsToTheMainMenu) {
    keys({'5', kEsc, '2'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_FALSE(shows(" SUB-MENU: Lottery Numbers "));
    EXPECT_TRUE(shows(" SUB-MENU: Normal Numbers "));
    EXPECT_EQ(s_.ch(8, 37), 0xC9);
}

TEST_F(VantoScenario, UnknownMenuCharacterBeeps) {
    keys({'7'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(tonesOf(100, 10), 1);
}

TEST_F(VantoScenario, QuitBoxBeepsOnOtherKeysAndEscResumes) {
    keys({'6', 'x'});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(shows("ARE YOU SURE?"));
    EXPECT_EQ(tonesOf(100, 10), 1);
    EXPECT_EQ(s_.attr(13, 27), s_.colour(kQuitShadowColour));  // the shadow below the box
}

TEST_F(VantoScenario, QuitBoxEscReturnsToTheMainMenuUnchanged) {
    keys({'6', kEsc});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_FALSE(shows("ARE YOU SURE?"));
    EXPECT_EQ(s_.row(12).substr(0, 30), "\xBA  3. RANDOM 1's and 0's      ");
    EXPECT_EQ(s_.attr(13, 27), s_.attr(13, 26));  // the shadow is gone
}

// What the screen shows after keys and then the mouse's actions, with the tones that sounded.
struct Shown {
    std::string text;
    CursorState cursor;
    int tones;
};
Shown shownAfter(std::initializer_list<KeyCode> keys, std::initializer_list<Event> mouse) {
    scenario::Scenario s;
    s.backend.pushKeys(keys);
    s.backend.pushEvents(mouse);
    platform::PrintFile printer("vanto.prn");
    s.run([&printer](Screen& scr) { return runVanto(scr, printer); });
    return {s.text(), s.backend.lastCursor(), static_cast<int>(s.backend.tones().size())};
}
Event click(int row, int col) {
    return MouseEvent{MouseAction::Press, MouseButton::Left, row, col};
}
void expectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.cursor, b.cursor);
    EXPECT_EQ(a.tones, b.tones);
}

TEST(VantoMouse, ClicksChooseMenuItemsAndMoveBetweenFieldsUnderTheirChecks) {
    // The main menu's first item, then the sub-menu's first: the uniform integers' form.
    expectSame(shownAfter({}, {click(8, 10), click(9, 45)}), shownAfter({'1', '1'}, {}));
    // A click beside the sub-menu, on the main menu behind it, does nothing.
    expectSame(shownAfter({'1'}, {click(10, 10)}), shownAfter({'1'}, {}));
    // In the form: from a seed of 1 a click on the minimum's prompt goes straight into its entry
    // area (row 16, column 71) with its help, past the quantity; with the seed still empty it is
    // refused as TAB is, with its tone and message.
    const Shown moved = shownAfter({'1', '1', '1'}, {click(16, 50)});
    EXPECT_EQ(moved.cursor, (CursorState{16, 71, true}));
    EXPECT_NE(moved.text.find("Enter any value from 0 to 32766"), std::string::npos);
    EXPECT_EQ(moved.tones, shownAfter({'1', '1', '1'}, {}).tones);
    expectSame(shownAfter({'1', '1'}, {click(16, 50)}), shownAfter({'1', '1', kTab}, {}));
    // A click on the form's frame or its usage lines is nothing.
    expectSame(shownAfter({'1', '1', '1'}, {click(14, 30), click(20, 30)}),
               shownAfter({'1', '1', '1'}, {}));
}

}  // namespace
}  // namespace vanto
