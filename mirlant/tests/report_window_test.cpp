// The REPORT WINDOW on the in-memory terminal: its keys, its printing and the road from the
// confirmed choices to the shown report.
#include "mirlant/report_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "consult/report_assembly.hpp"
#include "mirlant/colours.hpp"
#include "platform/spooler_port.hpp"
#include "scenario/scenario.hpp"
#include "spooler/private_spooler.hpp"
#include "spooler/stepped_port.hpp"

namespace mirlant {
namespace {

using namespace screen;

// A printer whose status the test chooses; writes fail from piece `failFrom` on for `failing`
// pieces, and the end of the job fails when `jobEnds` is false. It keeps what reached it.
struct TestPrinter : platform::PrinterPort {
    std::vector<std::uint8_t> statuses;  // one per check; the last one repeats
    std::size_t checks = 0;
    std::size_t pieces = 0;
    std::size_t failFrom = 0, failing = 0;
    bool jobEnds = true;
    std::string bytes;

    std::uint8_t status() override {
        const std::size_t i = std::min(checks++, statuses.size() - 1);
        return statuses.empty() ? platform::kPrinterReady : statuses[i];
    }
    bool write(std::string_view text) override {
        const std::size_t piece = pieces++;
        if (piece >= failFrom && piece - failFrom < failing) return false;
        bytes += text;
        return true;
    }
    bool endJob() override { return jobEnds; }
};

constexpr std::size_t kForever = 1000;

// What the printer receives, spelt out here rather than built by the printing code: the opening
// line ends, the rows as printed (blank runs as tabs, CR LF after each), and the end banner of a
// print on 03/05/91 at 01:07 pm.
const std::string kStars = ' ' + std::string(77, '*');
const std::string kOpening = "\r\n\n";
const std::string kClosing =
    "\r\n" + kStars + "\r\n END OF MIRLANT REPORT -- 03/05/91 -- 01:07 pm\r\n" + kStars + "\r\n\n";
std::string printedRows(std::initializer_list<std::string_view> rows) {
    std::string out;
    for (std::string_view row : rows) out.append(row).append("\r\n");
    return out;
}
// The report header's three rows as printed.
const std::string kHeader =
    printedRows({' ' + std::string(76, '*') + ' ', "\t\t      MIRLANT RESULTS & RECOMMENDATIONS",
                 ' ' + std::string(76, '*') + ' '});
// The header and then "row 3" ... "row N-1": what fill(N) prints.
std::string printedFill(int count) {
    std::string out = kHeader;
    for (int i = 3; i < count; ++i) out += "row " + std::to_string(i) + "\r\n";
    return out;
}

const std::string kHint(consult::kReportScrollHint);

// The printer a print goes to: the test's own unless a test hands in another.
struct ChosenPort final : platform::PrinterPort {
    platform::PrinterPort* port;
    explicit ChosenPort(platform::PrinterPort& p) : port(&p) {}
    std::uint8_t status() override { return port->status(); }
    bool write(std::string_view text) override { return port->write(text); }
    void beginJob(std::string_view title) override { port->beginJob(title); }
    bool endJob() override { return port->endJob(); }
};

struct ReportWindowTest : ::testing::Test {
    scenario::Scenario s;
    TestPrinter printer;
    ChosenPort chosen{printer};
    platform::FixedDateTime clock{{1991, 3, 5, 13, 7, 0}};
    ConsultantContext context{s.screen, chosen, clock};
    MessageLine& messageLine = context.messageLine;
    std::unique_ptr<ReportWindow> report = openReportWindow(s.screen, context.scrollKeys);

    // The report's rows after the header: "row 3", "row 4", ... up to `count` rows in all.
    void fill(int count) {
        for (int i = report->text.rowCount(); i < count; ++i)
            report->text.append("row " + std::to_string(i));
    }
    void writeHint() {
        messageLine.clear();
        messageLine.write(kHint);
    }
    // Shows the report, types the keys and stops when they run out (the window still shown).
    void show(std::initializer_list<KeyCode> keysTyped) { showThrough(printer, keysTyped); }
    void showThrough(platform::PrinterPort& port, std::initializer_list<KeyCode> keysTyped) {
        chosen.port = &port;
        writeHint();
        s.backend.pushKeys(keysTyped);
        s.run([&](Screen&) {
            showReport(*report, context);
            return 0;
        });
    }
    std::string textRow(int r) const { return s.row(1 + r).substr(1, 78); }
    std::string shown(int r) const {
        const std::string row = textRow(r);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
    // A TRILL is a 300 Hz tone followed by an 800 Hz one.
    int trills() const { return s.backend.countTones(300, 7); }
    int trillEnds() const { return s.backend.countTones(800, 5); }
    int beeps() const { return s.backend.countTones(100, 10); }
};

TEST_F(ReportWindowTest, TenRowsWindowAndKeys) {
    fill(10);
    show({kDown, kDown});
    // The double frame over rows 0-23, the header from the first text column.
    EXPECT_EQ(s.ch(0, 0), 0xC9);
    EXPECT_EQ(s.ch(23, 79), 0xBC);
    EXPECT_EQ(s.attr(5, 40), s.colour(kReportWindowColour));
    EXPECT_EQ(textRow(0), ' ' + std::string(76, '*') + ' ');
    EXPECT_EQ(shown(1), "                      MIRLANT RESULTS & RECOMMENDATIONS");
    EXPECT_EQ(shown(9), "row 9");
    EXPECT_EQ(shown(10), "");
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{3, 1, true}));
    EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);

    show({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kPgDn,
          kPgUp});
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{10, 1, true}));  // stopped on row 9
    EXPECT_EQ(shown(0), textRow(0).substr(0, 77));
    EXPECT_EQ(beeps(), 0);

    const CellBuffer before = s.cells();
    show({kLeft, kRight, kEnd, kF1, kEnter, 'x', kAltF1});
    EXPECT_EQ(beeps(), 7);
    EXPECT_EQ(s.cells(), before);
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{1, 1, true}));  // each show starts at the top
}

TEST_F(ReportWindowTest, SixtyRowsPageDownToTheEndAndEscapeRestores) {
    fill(59);
    report->text.append(std::string(78, '-') + "XY");  // 80 characters: 78 of them shown
    writeHint();
    const CellBuffer beneath = s.cells();
    show({kPgDn, kDown, kEsc});
    EXPECT_FALSE(report->window.isOpen());
    EXPECT_EQ(s.cells(), beneath);
    EXPECT_FALSE(s.screen.cursor().visible);

    show({kPgDn});
    EXPECT_EQ(shown(0), "row 21");
    EXPECT_EQ(shown(21), "row 42");
    show({kPgDn, kPgDn});
    EXPECT_EQ(shown(0), "row 38");
    EXPECT_EQ(textRow(21), std::string(78, '-'));
    show({kPgDn, kPgDn, kPgDn, kDown, kDown});
    EXPECT_EQ(shown(0), "row 38");
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{3, 1, true}));
    // Home: the window's first row, then the start of the report.
    show({kPgDn, kDown, kHome});
    EXPECT_EQ(shown(0), "row 21");
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{1, 1, true}));
    show({kPgDn, kDown, kHome, kHome});
    EXPECT_EQ(textRow(0), ' ' + std::string(76, '*') + ' ');
    // Down to the window's last row, then the view follows; Up moves the cursor again.
    show({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,
          kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kUp});
    EXPECT_EQ(shown(1), "row 3");
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{21, 1, true}));
}

TEST_F(ReportWindowTest, TwoPrintsSendTwoCopiesWithThreeTrillsEach) {
    report->text.append("ab          c");
    report->text.append("        ");
    report->text.append("\n");
    report->text.append(std::string(80, 'w'));
    show({kPgDn, kDown, kF10, ' ', kF10, kEnter});
    const std::string copy =
        kOpening + kHeader + printedRows({"ab\t    c", "\t", "", std::string(80, 'w')}) + kClosing;
    EXPECT_EQ(printer.bytes, copy + copy);
    EXPECT_EQ(trills(), 6);
    EXPECT_EQ(trillEnds(), 6);
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(
        s.everShown(24, "SENDING RESULTS TO PRINTER -- PLEASE WAIT", s.colour(kPrintingColour)));
    EXPECT_TRUE(s.everShown(24, "RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE",
                            s.colour(kPrintedColour)));
    // Back in the window with the same view and the scroll hint.
    EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{2, 1, true}));
    EXPECT_TRUE(report->window.isOpen());
}

TEST_F(ReportWindowTest, SoundOffPrintsWithoutTrills) {
    context.sounds.setOn(false);
    show({kF10, kEnter});
    EXPECT_EQ(printer.bytes, kOpening + kHeader + kClosing);
    EXPECT_EQ(s.backend.tones().size(), 0u);
}

TEST_F(ReportWindowTest, OffLineWaitsForTheUserAndEscapeCancels) {
    printer.statuses = {0x18};  // off-line and out of paper
    fill(30);
    show({kDown, kF10});
    const std::string offLine =
        " PRINTER OFF-LINE: Turn it On & Press [F10] to Print; [ESC] to Cancel Print";
    EXPECT_EQ(s.row(24).substr(1, offLine.size()), offLine);
    EXPECT_EQ(beeps(), 1);
    show({kDown, kF10, 'x', kEsc});
    EXPECT_EQ(beeps(), 3);  // each check that finds it off-line
    EXPECT_EQ(printer.checks, 3u);
    EXPECT_EQ(printer.bytes, "");
    EXPECT_EQ(trills(), 1);
    EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);
    EXPECT_EQ(shown(0), textRow(0).substr(0, 77));
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{2, 1, true}));
}

// Keys typed while the printer was being asked (a spooler may take its time) answer no message:
// the off-line message waits for a key typed after it shows.
TEST_F(ReportWindowTest, KeysTypedDuringThePrinterCheckAreDiscarded) {
    printer.statuses = {0x18};
    writeHint();
    s.backend.pushKeys({kF10});
    s.backend.typeAhead({'x', 'x'});
    s.backend.pushKeys({kEsc});
    s.run([&](Screen&) {
        showReport(*report, context);
        return 0;
    });
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(printer.checks, 1u);
}

TEST_F(ReportWindowTest, PrinterSwitchedOnDuringTheWaitPrints) {
    printer.statuses = {0x18, 0x18, platform::kPrinterReady};
    show({kF10, kF10, kF10, kEnter});
    EXPECT_EQ(printer.bytes, kOpening + kHeader + kClosing);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(trills(), 3);
}

// The printer fails for a stretch of pieces (the opening is piece 0, the report's ten rows 1 to
// 10, the closing lines 11) or at the end of the job. Sending stops at the first row that fails
// and the closing lines are still tried, so that whatever was printed ends with the banner.
TEST_F(ReportWindowTest, APrintThatLostAnyPieceIsReportedAsSuch) {
    fill(10);
    const std::string_view partly =
        "PRINTER ERROR: REPORT NOT COMPLETELY PRINTED -- PRESS ANY KEY TO CONTINUE";
    const std::string_view none = "PRINTER ERROR: REPORT NOT PRINTED -- PRESS ANY KEY TO CONTINUE";
    const std::string_view sent = "RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE";
    const struct {
        std::size_t failFrom, failing;
        bool jobEnds;
        std::string_view message;
        std::string bytes;
    } cases[] = {
        {0, 0, true, sent, kOpening + printedFill(10) + kClosing},
        // One row lost and the printer back at once: the closing lines arrive, the rows do not.
        {4, 1, true, partly, kOpening + printedFill(3) + kClosing},
        {4, kForever, true, partly, kOpening + printedFill(3)},
        {1, 1, true, partly, kOpening + kClosing},
        {0, 1, true, partly, kClosing},
        {11, 1, true, partly, kOpening + printedFill(10)},
        {0, kForever, true, none, ""},
        // What was written is lost with the job.
        {0, 0, false, none, kOpening + printedFill(10) + kClosing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pieces " << c.failFrom << " +" << c.failing
                                        << (c.jobEnds ? "" : ", the job's end fails"));
        printer.failFrom = c.failFrom;
        printer.failing = c.failing;
        printer.jobEnds = c.jobEnds;
        printer.pieces = 0;
        printer.bytes.clear();
        const int trillsBefore = trills(), beepsBefore = beeps();
        const std::size_t framesBefore = s.backend.frames().size();
        show({kF10, kEnter});
        EXPECT_EQ(printer.bytes, c.bytes);
        const bool failed = c.message != sent;
        for (std::string_view message : {sent, partly, none}) {
            EXPECT_EQ(s.everShown(24, message, -1, framesBefore), message == c.message) << message;
        }
        EXPECT_TRUE(s.everShown(
            24, c.message, s.colour(failed ? kMessageLineColour : kPrintedColour), framesBefore));
        EXPECT_EQ(beeps() - beepsBefore, failed ? 1 : 0);
        // Before sending, after a print that went through, and back in the window.
        EXPECT_EQ(trills() - trillsBefore, failed ? 2 : 3);
        EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);
    }
}

TEST_F(ReportWindowTest, PrintsAppendToThePrintFileAndAFullDeviceIsReported) {
    s.directory.write("mirlant.prn", "earlier output\r\n");
    platform::PrintFile file("mirlant.prn");
    showThrough(file, {kF10, kEnter, kF10, kEnter});
    const std::string copy = kOpening + kHeader + kClosing;
    EXPECT_EQ(s.directory.read("mirlant.prn"), "earlier output\r\n" + copy + copy);

    platform::PrintFile full("/dev/full");
    showThrough(full, {kF10});
    EXPECT_NE(s.row(24).find("REPORT NOT PRINTED"), std::string::npos);
}

TEST_F(ReportWindowTest, AssemblyShowsTheReportWithTheHintOrTheLoadFailure) {
    const consult::ConsultationChoices choices{1, 1, 1, 1, 1, 0, 30, 1, 1};
    s.backend.pushKeys({kEnter});
    s.run([&](Screen&) {
        assembleReport(*report, choices, context);
        return 0;
    });
    EXPECT_TRUE(s.everShown(21, "CAN'T FIND/READ 'MIRLANT.TXT' FILE"));
    EXPECT_FALSE(report->window.isOpen());

    // A text without a section the report needs: the report names it and the MESSAGE LINE says
    // so, with the ERROR BEEP.
    const std::string partial = "*DISCLAIM\nUse with care.\n*RAND\nRandom.\n";
    s.directory.write("mirlant.txt", partial);
    s.backend.pushKeys({kDown});
    s.run([&](Screen&) {
        assembleReport(*report, choices, context);
        return 0;
    });
    EXPECT_EQ(shown(3), "Use with care.");
    EXPECT_EQ(shown(7), "Random.");
    EXPECT_TRUE(s.everShown(24, std::string(consult::kMissingSectionsHint)));
    EXPECT_EQ(s.backend.countTones(100, 10), 2);  // the load failure's and this one
    EXPECT_NE(std::find(report->text.rows().begin(), report->text.rows().end(),
                        "  *** MISSING FROM MIRLANT.TXT: *WHAT_DES"),
              report->text.rows().end());
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{2, 1, true}));

    // With every section there, the scroll hint.
    report = openReportWindow(s.screen, context.scrollKeys);
    s.directory.write("mirlant.txt", partial + "*WHAT_DES\n");
    s.backend.pushKeys({kDown});
    s.run([&](Screen&) {
        assembleReport(*report, choices, context);
        return 0;
    });
    EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);
}

// Printing through a private print spooler.
struct ReportSpoolerTest : ReportWindowTest {
    void SetUp() override {
        if (!spooler::PrivateSpooler::canRun()) GTEST_SKIP() << "the scheduler needs root";
        spooler.emplace();
        spooler->addQueue("lab");
        fill(12);
        report->text.append("ab          c");
    }
    static constexpr std::string_view kOffLine =
        " PRINTER OFF-LINE: Turn it On & Press [F10] to Print; [ESC] to Cancel Print";
    static constexpr std::string_view kTitle = "mirlant report, 03/05/91 01:07 pm";
    std::optional<spooler::PrivateSpooler> spooler;
};

TEST_F(ReportSpoolerTest, EachPrintIsOneJobHoldingWhatThePrintFileHolds) {
    platform::SpoolerPort queue("lab");
    showThrough(queue, {kF10, ' ', kF10, kEnter});
    const std::string copy = kOpening + printedFill(12) + printedRows({"ab\t    c"}) + kClosing;
    EXPECT_EQ(spooler->captured("lab"), copy + copy);
    const std::vector<spooler::JobRecord> jobs = spooler->jobs("lab");
    EXPECT_EQ(spooler::titles(jobs), (std::vector<std::string>(2, std::string(kTitle))));
    for (const spooler::JobRecord& job : jobs) EXPECT_EQ(job.state, spooler::kJobCompleted);
    EXPECT_TRUE(s.everShown(24, "RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE"));
    EXPECT_EQ(s.directory.read("mirlant.prn"), "");
}

TEST_F(ReportSpoolerTest, AStoppedOrRejectingQueueIsOffLineUntilPutRightThenAKeyPrints) {
    const struct {
        const char* off;
        const char* on;
    } cases[] = {{"cupsdisable", "cupsenable"}, {"cupsreject", "cupsaccept"}};
    std::string printed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        spooler->run({c.off, "lab"});
        platform::SpoolerPort queue("lab");
        spooler::SteppedPort port(queue);
        port.afterFirstCheck = [&] { spooler->run({c.on, "lab"}); };
        const int beepsBefore = beeps();
        showThrough(port, {kF10, kF10, kEnter});
        EXPECT_TRUE(s.everShown(24, kOffLine));
        EXPECT_EQ(beeps() - beepsBefore, 1);
        printed += kOpening + printedFill(12) + printedRows({"ab\t    c"}) + kClosing;
        EXPECT_EQ(spooler->captured("lab"), printed);
    }
}

TEST_F(ReportSpoolerTest, ASpoolerStoppedBeforeAPrintIsOffLineAndNothingIsClaimedAsPrinted) {
    platform::SpoolerPort queue("lab");
    spooler->stop();
    showThrough(queue, {kF10, kEsc});
    EXPECT_TRUE(s.everShown(24, kOffLine));
    EXPECT_FALSE(s.everShown(24, "RESULTS SENT TO PRINTER"));
    EXPECT_EQ(s.row(24).substr(1, kHint.size()), kHint);
    spooler->start();
    EXPECT_TRUE(spooler->jobs("lab").empty());
    EXPECT_EQ(spooler->captured("lab"), "");
}

// The spooler goes away after some rows and is back for the closing lines: the rows' job is
// withdrawn, the closing lines go as a job of their own, and the user is told.
TEST_F(ReportSpoolerTest, ASpoolerLostWhilePrintingCancelsTheJobAndIsReported) {
    platform::SpoolerPort queue("lab");
    spooler::SteppedPort port(queue);
    port.afterWrite = [&](bool written) {
        if (port.pieces.size() == 3) spooler->stop();
        if (!written) spooler->start();
    };
    showThrough(port, {kF10, kEnter});
    EXPECT_TRUE(s.everShown(24, "PRINTER ERROR: REPORT NOT COMPLETELY PRINTED"));
    EXPECT_EQ(spooler->captured("lab"), kClosing);
    const std::vector<spooler::JobRecord> jobs = spooler->jobs("lab");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].state, spooler::kJobCancelled);
    EXPECT_EQ(jobs[1].title, std::string(kTitle) + " (continued)");
    EXPECT_EQ(jobs[1].state, spooler::kJobCompleted);
}

}  // namespace
}  // namespace mirlant
