// The whole program printing through a private print spooler: each run one job that holds the
// bytes the print file would, the off-line message for a stopped, rejecting or missing queue
// or an unreachable spooler, and the printer-failure routine when the spooler goes mid-run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spooler_port.hpp"
#include "scenario/scenario.hpp"
#include "spooler/private_spooler.hpp"
#include "spooler/stepped_port.hpp"
#include "vanto/main_menu.hpp"
#include "vanto/tests/worked_example.hpp"

namespace vanto {
namespace {

using namespace screen;
using scenario::Scenario;
using spooler::JobRecord;
using spooler::SteppedPort;
using spooler::titles;

// Each test gets a fixture of its own, so a queue, job or stopped spooler from one test does not
// carry over into the next. A test fills a Scenario with keys first and then calls run, which
// plays them through the whole program against the port it is given.
class VantoSpooler : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip returns from SetUp at once and keeps the test body from running, so no test
        // reaches spooler_ while it is empty.
        if (!spooler::PrivateSpooler::canRun()) GTEST_SKIP() << "the scheduler needs root";
        spooler_.emplace();
        spooler_->addQueue("lab");
    }
    // Gives 0 when the keys end with quit; a script that stops short of quitting gives nullopt
    // instead.
    std::optional<int> run(Scenario& s, platform::PrinterPort& printer) {
        return s.run([&printer](Screen& scr) { return runVanto(scr, printer); });
    }
    // The uniform-integers worked example, printed and acknowledged.
    static void printExample(Scenario& s) {
        fillKind1Example(s);
        s.backend.pushKeys({kF10, ' '});
    }
    // The two Escs lead from a form back to the main menu, where 6 is the choice that leaves.
    static void quit(Scenario& s) { s.backend.pushKeys({kEsc, kEsc, '6', kEnter}); }
    // The off-line message on the first row of the MESSAGE LINE, in some frame.
    static bool offLineShown(const Scenario& s) {
        // Looks through the frames of the run because a key clears the message long before the
        // last one.
        return s.everShown(kRows - 2,
                           "Printer OFF-LINE -- Put it On-line & Press a Key to Continue");
    }
    // Optional so that it can be built in SetUp, after the check for root.
    std::optional<spooler::PrivateSpooler> spooler_;
};

TEST_F(VantoSpooler, EachRunIsOneJobHoldingWhatThePrintFileWouldHold) {
    auto script = [](Scenario& s) {
        printExample(s);
        s.backend.pushKeys({kEsc, kEsc, '5', '2'});  // kind 9: digit sequences
        // The first field is the seed, which is why the second job's title ends in seed 7.
        s.backend.pushText("7\r3\r5");
        s.backend.pushKeys({kF10, ' '});
        quit(s);
    };
    Scenario toFile;
    platform::PrintFile file("vanto.prn");
    script(toFile);
    ASSERT_EQ(run(toFile, file), 0);
    const std::string expected = toFile.directory.read("vanto.prn");
    // Guards the comparison below: two outputs that were both empty would otherwise match.
    ASSERT_EQ(expected.substr(0, kKind1Example.size()), kKind1Example);

    Scenario toQueue;
    platform::SpoolerPort queue("lab");
    script(toQueue);
    ASSERT_EQ(run(toQueue, queue), 0);
    // The capture joins both jobs in order, just as the print file holds both runs.
    EXPECT_EQ(spooler_->captured("lab"), expected);
    const std::vector<JobRecord> jobs = spooler_->jobs("lab");
    EXPECT_EQ(titles(jobs),
              (std::vector<std::string>{"vanto run 1, seed 1", "vanto run 2, seed 7"}));
    for (const JobRecord& job : jobs) EXPECT_EQ(job.state, spooler::kJobCompleted);
    EXPECT_EQ(toQueue.directory.read("vanto.prn"), "");
}

TEST_F(VantoSpooler, StoppedOrRejectingQueueIsOffLineUntilPutRightThenAKeyPrints) {
    struct Case {
        const char* queue;
        const char* off;
        const char* on;
    };
    for (const Case c : {Case{"stopped", "cupsdisable", "cupsenable"},
                         Case{"rejecting", "cupsreject", "cupsaccept"}}) {
        spooler_->addQueue(c.queue);
        spooler_->run({c.off, c.queue});
        platform::SpoolerPort queue(c.queue);
        SteppedPort port(queue);
        // Puts the queue right only after the first check has found it off, so the message must
        // appear once and the second check passes.
        port.afterFirstCheck = [&] { spooler_->run({c.on, c.queue}); };
        Scenario s;
        fillKind1Example(s);
        // The second space acknowledges the finished printout.
        s.backend.pushKeys({kF10, ' ', ' '});  // the key at the off-line message checks again
        quit(s);
        EXPECT_EQ(run(s, port), 0) << c.off;
        EXPECT_TRUE(offLineShown(s)) << c.off;
        EXPECT_EQ(s.backend.countTones(100, 10), 1) << c.off;
        EXPECT_EQ(spooler_->captured(c.queue), kKind1Example) << c.off;
    }
}

TEST_F(VantoSpooler, UnreachableSpoolerOrMissingQueueIsOffLineAndEscPrintsNothing) {
    struct Case {
        const char* queue;
        bool spoolerRunning;
    };
    for (const Case c : {Case{"lab", false}, Case{"nowhere", true}}) {
        if (!c.spoolerRunning) spooler_->stop();
        platform::SpoolerPort queue(c.queue);
        Scenario s;
        fillKind1Example(s);
        s.backend.pushKeys({kF10, kEsc});
        quit(s);
        EXPECT_EQ(run(s, queue), 0) << c.queue;
        EXPECT_TRUE(offLineShown(s)) << c.queue;
        EXPECT_EQ(s.backend.countTones(800, 6), 0) << c.queue;  // no run
        // The job list can be read only from a running spooler, and the next case needs it up as
        // well.
        spooler_->start();
        EXPECT_TRUE(spooler_->jobs(c.queue).empty()) << c.queue;
        // Checks lab in both cases, so output for the missing queue cannot have gone there
        // instead.
        EXPECT_EQ(spooler_->captured("lab"), "") << c.queue;
        EXPECT_EQ(s.directory.read("vanto.prn"), "") << c.queue;
    }
}

TEST_F(VantoSpooler, SpoolerLostDuringARunRunsTheFailureRoutineAndTheRestPrintsAsAContinuation) {
    platform::SpoolerPort queue("lab");
    SteppedPort port(queue);
    int lostPiece = -1;
    port.afterWrite = [&](bool written) {
        // The third piece still gets through; the fourth is the first to meet a stopped spooler.
        // The count includes failed pieces, so it passes 3 once and the restarted spooler is left
        // alone.
        if (port.pieces.size() == 3) spooler_->stop();
        // Back on-line before the user answers the failure message.
        if (!written) {
            // With four pieces recorded at the failure, the index is 4 - 1 = 3.
            lostPiece = static_cast<int>(port.pieces.size()) - 1;
            spooler_->start();
        }
    };
    Scenario s;
    printExample(s);
    s.backend.pushKeys({' '});  // the failure message's key, then the "Finished" prompt's
    EXPECT_EQ(run(s, port), std::nullopt);
    EXPECT_EQ(s.backend.bells(), 1);
    ASSERT_EQ(lostPiece, 3);
    std::string rest;
    // Starts after the lost piece, which is not sent again: the continuation holds only what
    // follows it.
    for (std::size_t i = 4; i < port.pieces.size(); ++i) rest += port.pieces[i];
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(spooler_->captured("lab"), rest);
    // The rest must be the exact tail of the example, with nothing repeated or missing after the
    // loss.
    EXPECT_EQ(kKind1Example.substr(kKind1Example.size() - rest.size()), rest);
    const std::vector<JobRecord> jobs = spooler_->jobs("lab");
    ASSERT_EQ(jobs.size(), 2u);
    // The job cut off by the stop stays listed but adds nothing to the capture, which equals the
    // continuation alone.
    EXPECT_EQ(jobs[0].state, spooler::kJobCancelled);
    EXPECT_EQ(jobs[1].title, "vanto run 1, seed 1 (continued)");
    EXPECT_EQ(jobs[1].state, spooler::kJobCompleted);
}

}  // namespace
}  // namespace vanto
