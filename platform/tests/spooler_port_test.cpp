// The spooler port against a private scheduler: queue states as status bytes, jobs that arrive
// byte for byte, failures that withdraw the job, and the choice of destination.
#include "platform/spooler_port.hpp"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/printer_choice.hpp"
#include "spooler/private_spooler.hpp"
#include "tests/support/files.hpp"
#include "tests/support/returned_within.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

using spooler::JobRecord;
using spooler::PrivateSpooler;
using spooler::titles;
namespace fs = std::filesystem;

TEST(QueueStatus, ReadyOnlyWhenAcceptingAndIdleOrProcessingWithNothingHoldingItUp) {
    struct Case {
        int state;
        bool accepting;
        const char* reasons;
        std::uint8_t status;
    };
    const Case cases[] = {
        {3, true, "none", kPrinterReady},
        {4, true, "none", kPrinterReady},
        {5, true, "paused", kPrinterNotBusy},
        {5, true, "none", kPrinterNotBusy},
        {3, false, "none", kPrinterNotBusy},
        {3, true, "offline-report", kPrinterNotBusy},
        {4, true, "none,paused", kPrinterNotBusy},
        {3, true, "media-empty-error", kPrinterReady | kPrinterOutOfPaper},
        {3, true, "media-empty", kPrinterReady | kPrinterOutOfPaper},
        // A warning or a reason that only begins like one leaves the printer working.
        {3, true, "media-empty-warning", kPrinterReady},
        {3, true, "offline-something", kPrinterReady},
        {3, true, "media-low-report", kPrinterReady},
        {0, true, "", kPrinterNotBusy},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(queueStatus(QueueState{c.state, c.accepting, c.reasons}), c.status)
            << c.state << " " << c.accepting << " " << c.reasons;
    }
    EXPECT_EQ(queueStatus(std::nullopt), kPrinterIoError);
}

// A spooler that takes connections and then answers nothing, as one that was stopped with
// SIGSTOP: every request fails within its answer time and the queue reads as off-line. The
// client library's own look-up, which waits a minute, must never be reached.
TEST(SilentSpooler, IsOffLineWithinTheAnswerTime) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    struct Outcome {
        std::uint8_t status;
        bool written;
    };
    // Asked in a child process, under a bound far above the answer time and far below the
    // library's own minute.
    const std::optional<Outcome> outcome =
        support::returnedWithin(std::chrono::seconds(15), [&server] {
            ::setenv("CUPS_SERVER", server.c_str(), 1);
            cupsSetServer(nullptr);
            SpoolerPort port("lab", 0.5);
            const std::uint8_t status = port.status();
            return Outcome{status, port.write("text")};
        });
    ::close(listener);
    ASSERT_TRUE(outcome) << "the spooler was still being asked after 15 s";
    EXPECT_EQ(outcome->status, kPrinterIoError);
    EXPECT_FALSE(outcome->written);
}

class SpoolerPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!PrivateSpooler::canRun()) GTEST_SKIP() << "the scheduler needs root to start";
        spooler_.emplace();
        spooler_->addQueue("lab");
    }
    std::optional<PrivateSpooler> spooler_;
};

TEST_F(SpoolerPortTest, EachJobArrivesByteForByteUnderItsTitle) {
    SpoolerPort port("lab");
    ASSERT_EQ(port.status(), kPrinterReady);
    const std::string first = "\r\n\nline one\r\n\tTabbed\x01\xff\r\n";
    port.beginJob("vanto run 1");
    for (const char c : first) ASSERT_TRUE(port.write(std::string(1, c)));
    EXPECT_TRUE(port.endJob());
    port.beginJob("vanto run 2");
    ASSERT_TRUE(port.write(std::string(100000, 'x')));
    EXPECT_TRUE(port.endJob());

    EXPECT_EQ(spooler_->captured("lab"), first + std::string(100000, 'x'));
    const std::vector<JobRecord> jobs = spooler_->jobs("lab");
    EXPECT_EQ(titles(jobs), (std::vector<std::string>{"vanto run 1", "vanto run 2"}));
    for (const JobRecord& job : jobs) EXPECT_EQ(job.state, spooler::kJobCompleted);
}

TEST_F(SpoolerPortTest, AJobThatWritesNothingLeavesNothingQueued) {
    SpoolerPort port("lab");
    port.beginJob("empty");
    EXPECT_TRUE(port.write(""));
    EXPECT_TRUE(port.endJob());
    EXPECT_TRUE(spooler_->jobs("lab").empty());
}

TEST_F(SpoolerPortTest, StoppedOrRejectingQueuesAreOffLineUntilPutRight) {
    SpoolerPort port("lab");
    struct Case {
        const char* off;
        const char* on;
    };
    for (const Case c : {Case{"cupsdisable", "cupsenable"}, Case{"cupsreject", "cupsaccept"}}) {
        spooler_->run({c.off, "lab"});
        EXPECT_EQ(port.status(), kPrinterNotBusy) << c.off;
        spooler_->run({c.on, "lab"});
        EXPECT_EQ(port.status(), kPrinterReady) << c.on;
    }
    port.beginJob("after");
    EXPECT_TRUE(port.write("printed"));
    EXPECT_TRUE(port.endJob());
    EXPECT_EQ(spooler_->captured("lab"), "printed");
}

TEST_F(SpoolerPortTest, AMissingQueueIsAnIoErrorAndTakesNoJob) {
    SpoolerPort port("nowhere");
    EXPECT_EQ(port.status(), kPrinterIoError);
    port.beginJob("lost");
    EXPECT_FALSE(port.write("text"));
    EXPECT_TRUE(port.endJob());
    // Set up later, the queue is found at the next check.
    spooler_->addQueue("nowhere");
    EXPECT_EQ(port.status(), kPrinterReady);
}

TEST_F(SpoolerPortTest, AStoppedSpoolerIsOffLineAndNothingIsClaimedAsPrinted) {
    SpoolerPort port("lab");
    spooler_->stop();
    EXPECT_EQ(port.status(), kPrinterIoError);
    port.beginJob("lost");
    EXPECT_FALSE(port.write("text"));
    EXPECT_TRUE(port.endJob());
    spooler_->start();
    EXPECT_EQ(port.status(), kPrinterReady);
    EXPECT_TRUE(spooler_->jobs("lab").empty());
    EXPECT_EQ(spooler_->captured("lab"), "");
}

TEST_F(SpoolerPortTest, ASpoolerLostInTheMiddleFailsTheWriteAndTheRestPrintsAsAContinuation) {
    SpoolerPort port("lab");
    port.beginJob("run");
    ASSERT_TRUE(port.write("first half\r\n"));
    spooler_->stop();
    EXPECT_FALSE(port.write("lost piece\r\n"));
    spooler_->start();
    EXPECT_TRUE(port.write("second half\r\n"));
    EXPECT_TRUE(port.endJob());

    EXPECT_EQ(spooler_->captured("lab"), "second half\r\n");
    const std::vector<JobRecord> jobs = spooler_->jobs("lab");
    ASSERT_EQ(jobs.size(), 2u);
    // The first half, held by the restarted spooler, is cancelled once it answers again.
    EXPECT_EQ(jobs[0].state, spooler::kJobCancelled);
    EXPECT_EQ(jobs[1].title, "run (continued)");
    EXPECT_EQ(jobs[1].state, spooler::kJobCompleted);
}

TEST_F(SpoolerPortTest, AnUnfinishedJobIsWithdrawn) {
    {
        SpoolerPort port("lab");
        port.beginJob("interrupted");
        ASSERT_TRUE(port.write("half a run"));
    }
    const std::vector<JobRecord> jobs = spooler_->jobs("lab");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, spooler::kJobCancelled);
    EXPECT_EQ(spooler_->captured("lab"), "");
}

TEST_F(SpoolerPortTest, TheDestinationIsTheFirstOfOptionEnvironmentAndSpoolerDefault) {
    struct Case {
        PrinterRequest request;
        PrinterEnvironment environment;
        bool spoolerDefault;
        PrinterDestination chosen;
    };
    const PrinterDestination file{DestinationKind::PrintFile, "vanto.prn"};
    auto queue = [](const char* name) { return PrinterDestination{DestinationKind::Queue, name}; };
    const Case cases[] = {
        {{"lab", "out.txt"}, {"a", "b"}, true, {DestinationKind::PrintFile, "out.txt"}},
        {{"chosen", ""}, {"a", "b"}, true, queue("chosen")},
        {{"", ""}, {"a", "b"}, true, queue("a")},
        {{"", ""}, {"", "b/draft"}, true, queue("b/draft")},
        {{"", ""}, {"", ""}, true, queue("lab")},
        {{"", ""}, {"", ""}, false, file},
        // A queue named but missing is still the choice: the user is told it is off-line.
        {{"", ""}, {"nowhere", ""}, false, queue("nowhere")},
    };
    for (const Case& c : cases) {
        if (c.spoolerDefault) {
            spooler_->run({"lpadmin", "-d", "lab"});
        } else {
            // Removing the default queue is the only way to leave the spooler without one.
            spooler_->run({"lpadmin", "-x", "lab"});
            spooler_->addQueue("lab");
        }
        EXPECT_EQ(choosePrinterDestination(c.request, c.environment, "vanto.prn"), c.chosen)
            << c.request.printer << "|" << c.request.printFile << "|" << c.environment.lpdest << "|"
            << c.environment.printer << "|" << c.spoolerDefault;
    }
}

// Sets a variable for the test's length and puts it back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The program's own print file, the default where no spooler answers, is opened as a file that
// someone else may have put in place: a link there is not followed. The same link named with
// --print-file is the user's own choice and is followed.
TEST(DefaultPrintFile, FollowsNoLinkWhereANamedOneDoes) {
    const support::ScratchDir dir("default-print-file");
    const fs::path victim = dir.path() / "victim";
    support::writeFile(victim, "kept\n");
    const fs::path link = dir.path() / "mirlant.prn";
    fs::create_symlink(victim, link);
    const ScopedVariable lpdest("LPDEST", nullptr);
    const ScopedVariable printer("PRINTER", nullptr);
    {
        const ScopedVariable server("CUPS_SERVER", (dir.path() / "no-spooler").c_str());
        cupsSetServer(nullptr);
        const auto byDefault = openPrinter({}, link.string());
        EXPECT_FALSE(isPrinterReady(byDefault->status()));
        EXPECT_FALSE(byDefault->write("report\n"));
    }
    cupsSetServer(nullptr);
    EXPECT_EQ(support::readFile(victim), "kept\n");
    const auto named = openPrinter({"", link.string()}, "mirlant.prn");
    EXPECT_TRUE(named->write("report\n"));
    EXPECT_EQ(support::readFile(victim), "kept\nreport\n");
}

// The port a program opens: the queue its environment names, the spooler's default, or its own
// print file once the spooler cannot be reached; a job through it reaches the queue. The default
// is asked at the first print.
TEST_F(SpoolerPortTest, AProgramOpensTheQueueOfItsEnvironmentOrItsPrintFile) {
    spooler_->addQueue("other");
    spooler_->run({"lpadmin", "-d", "lab"});
    {
        const ScopedVariable lpdest("LPDEST", nullptr);
        const ScopedVariable printer("PRINTER", "other");
        EXPECT_EQ(printerEnvironment().lpdest, "");
        EXPECT_EQ(printerEnvironment().printer, "other");
        const auto port = openPrinter({}, "mirlant.prn");
        auto* queue = dynamic_cast<SpoolerPort*>(port.get());
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->queue(), "other");
        port->beginJob("mirlant report 1");
        EXPECT_TRUE(port->write("report\r\n"));
        EXPECT_TRUE(port->endJob());
        EXPECT_EQ(spooler_->captured("other"), "report\r\n");
    }
    const ScopedVariable lpdest("LPDEST", nullptr);
    const ScopedVariable printer("PRINTER", nullptr);
    const auto byDefault = openPrinter({}, "mirlant.prn");
    auto* deferred = dynamic_cast<DefaultPrinter*>(byDefault.get());
    ASSERT_NE(deferred, nullptr);
    auto* queue = dynamic_cast<SpoolerPort*>(&deferred->chosen());
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->queue(), "lab");
    // Opened while the spooler ran, printed once it had stopped: the print file.
    const auto withoutSpooler = openPrinter({}, "mirlant.prn");
    spooler_->stop();
    deferred = dynamic_cast<DefaultPrinter*>(withoutSpooler.get());
    ASSERT_NE(deferred, nullptr);
    auto* file = dynamic_cast<PrintFile*>(&deferred->chosen());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), "mirlant.prn");
}

}  // namespace
}  // namespace platform
