// The print file port: readiness, appending, and failures reported by the write that meets them,
// on regular files, devices and named pipes.
#include "platform/printer_port.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>

#include "tests/support/fifo_reader.hpp"
#include "tests/support/files.hpp"
#include "tests/support/returned_within.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrintFileTest : public ::testing::Test {
  protected:
    support::ScratchDir dir_{"printer-port"};
};

TEST(PrinterStatus, OnlyExactlyNotBusyAndSelectedIsReady) {
    EXPECT_TRUE(isPrinterReady(0x90));
    for (const int status : {0xD0, 0x98, 0x10, 0x80, 0x00, 0x91, 0xB0}) {
        EXPECT_FALSE(isPrinterReady(static_cast<std::uint8_t>(status))) << std::hex << status;
    }
}

TEST_F(PrintFileTest, AppendsToExistingFileAcrossPorts) {
    const fs::path file = dir_.path() / "out.prn";
    support::writeFile(file, "old\r\n");
    {
        PrintFile port(file.string());
        EXPECT_EQ(port.status(), kPrinterReady);
        EXPECT_TRUE(port.write("one\r\n"));
        EXPECT_EQ(port.status(), kPrinterReady);  // checking again must not truncate or repeat
        EXPECT_TRUE(port.write("two\n"));
    }
    PrintFile again(file.string());
    EXPECT_TRUE(again.write("three"));  // writes without a status check open the file themselves
    EXPECT_EQ(support::readFile(file), "old\r\none\r\ntwo\nthree");
}

TEST_F(PrintFileTest, OffLineWhenTheDirectoryIsMissing) {
    PrintFile missingDir((dir_.path() / "no" / "such" / "out.prn").string());
    EXPECT_FALSE(isPrinterReady(missingDir.status()));
    EXPECT_FALSE(missingDir.write("x"));
}

// The file cannot be created in a read-only directory. Root may create it anyway, so as root the
// check runs in a child process under the unprivileged user "nobody".
TEST_F(PrintFileTest, OffLineWhenTheDirectoryIsReadOnly) {
    const fs::path file = dir_.path() / "out.prn";
    const auto offLine = [&file] {
        PrintFile port(file.string());
        return !isPrinterReady(port.status()) && !port.write("x") && !fs::exists(file);
    };
    if (::geteuid() != 0) {
        fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(offLine());
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "running as root and there is no user to drop to";
    ASSERT_EQ(::chown(dir_.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
        // The directory must be reachable, or the check would pass for the wrong reason.
        if (::access(dir_.path().c_str(), R_OK | X_OK) != 0) ::_exit(3);
        ::_exit(offLine() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "user nobody cannot reach " << dir_.path();
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the print file was ready; 2: could not drop to nobody";
}

// The program's own print file in a folder anyone may write, as another user may have prepared it
// for this one: a link to a file this user can write, a dangling link, a file of their own. The
// same paths given by the user are followed.
TEST_F(PrintFileTest, TheDefaultFileFollowsNoLinkAndRefusesAnotherUsersFileInASharedFolder) {
    fs::permissions(dir_.path(), fs::perms::all | fs::perms::sticky_bit);
    const fs::path victim = dir_.path() / "victim";
    support::writeFile(victim, "kept\n");
    const passwd* nobody = ::getpwnam("nobody");
    const bool canGiveAway = ::geteuid() == 0 && nobody != nullptr;
    const struct {
        const char* name;
        void (*plant)(const fs::path& file, const fs::path& victim, const passwd* other);
        bool needsAnotherUser;
        bool defaultReady;
    } cases[] = {
        {"LinkToAFile",
         [](const fs::path& f, const fs::path& v, const passwd*) { fs::create_symlink(v, f); },
         false, false},
        {"DanglingLink",
         [](const fs::path& f, const fs::path&, const passwd*) {
             fs::create_symlink(f.parent_path() / "nowhere", f);
         },
         false, false},
        {"AnotherUsersFile",
         [](const fs::path& f, const fs::path&, const passwd* other) {
             support::writeFile(f, "");
             fs::permissions(f, fs::perms::all);
             ASSERT_EQ(::chown(f.c_str(), other->pw_uid, other->pw_gid), 0);
         },
         true, false},
        {"OwnFile",
         [](const fs::path& f, const fs::path&, const passwd*) { support::writeFile(f, ""); },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && !canGiveAway) continue;
        const fs::path file = dir_.path() / "mirlant.prn";
        fs::remove(file);
        c.plant(file, victim, nobody);
        PrintFile byDefault(file.string(), PrintFileOrigin::Default);
        EXPECT_EQ(isPrinterReady(byDefault.status()), c.defaultReady);
        EXPECT_EQ(byDefault.write("report\n"), c.defaultReady);
        EXPECT_EQ(support::readFile(victim), "kept\n");
        EXPECT_EQ(fs::exists(dir_.path() / "nowhere"), false);

        PrintFile named(file.string(), PrintFileOrigin::Named);
        EXPECT_TRUE(isPrinterReady(named.status()));
        fs::remove(dir_.path() / "nowhere");
    }
}

TEST(PrintFileDevice, CharacterDevicesAreReadyAndReportTheirWrites) {
    PrintFile sink("/dev/null");
    EXPECT_EQ(sink.status(), kPrinterReady);
    EXPECT_TRUE(sink.write("kept"));

    PrintFile full("/dev/full");
    EXPECT_EQ(full.status(), kPrinterReady);
    EXPECT_FALSE(full.write("lost"));
    EXPECT_FALSE(full.write("lost again"));
}

TEST_F(PrintFileTest, PipeWithoutAReaderIsOffLineAtOnce) {
    const fs::path pipe = dir_.path() / "out.prn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    PrintFile port(pipe.string());
    EXPECT_FALSE(isPrinterReady(port.status()));
    EXPECT_FALSE(isPrinterReady(port.status()));
    EXPECT_FALSE(port.write("x"));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A reader that has the pipe open but never reads: once the pipe is full the write takes
// nothing more, and it fails instead of holding the program for ever. The write runs in a child
// process under a limit, so that one that does wait for ever fails the test.
TEST_F(PrintFileTest, AWriteThatStallsFailsAfterTheStallTime) {
    const fs::path pipe = dir_.path() / "out.prn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int stalledReader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(stalledReader, 0);
    struct Outcome {
        std::uint8_t status;
        bool written;
        int error;
    };
    const std::optional<Outcome> outcome = support::returnedWithin(std::chrono::seconds(5), [&] {
        PrintFile port(pipe.string(), PrintFileOrigin::Named, 50);
        const std::uint8_t status = port.status();
        const bool written = port.write(std::string(1'000'000, 'x'));
        return Outcome{status, written, errno};
    });
    ::close(stalledReader);
    ASSERT_TRUE(outcome) << "the write was still waiting after 5 s";
    EXPECT_EQ(outcome->status, kPrinterReady);
    EXPECT_FALSE(outcome->written);
    EXPECT_EQ(outcome->error, ETIMEDOUT);
}

TEST_F(PrintFileTest, PipeWithAReaderGetsEveryByteOfWritesLargerThanThePipe) {
    const fs::path pipe = dir_.path() / "out.prn";
    support::FifoReader reader(pipe);
    // Far more than a pipe holds: a write on a non-blocking pipe would stop part-way.
    std::string text;
    for (int i = 0; text.size() < 1'000'000; ++i) text += std::to_string(i) + "\r\n";
    {
        PrintFile port(pipe.string());
        ASSERT_EQ(port.status(), kPrinterReady);
        EXPECT_TRUE(port.write(text));
        EXPECT_TRUE(port.write("end"));
    }
    // Compared as a whole: a million-byte difference is no use to read.
    const std::string& received = reader.received();
    EXPECT_EQ(received.size(), text.size() + 3);
    EXPECT_TRUE(received == text + "end");
}

TEST_F(PrintFileTest, ReaderLeavingFailsTheWriteWithoutEndingTheProgram) {
    const fs::path pipe = dir_.path() / "out.prn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    PrintFile port(pipe.string());
    ASSERT_EQ(port.status(), kPrinterReady);
    ::close(reader);

    EXPECT_FALSE(port.write("lost"));
    EXPECT_FALSE(port.write("lost again"));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);  // nothing left to end the program later
    EXPECT_FALSE(isPrinterReady(port.status()));
}

}  // namespace
}  // namespace platform
