// The print file port: readiness, appending, and failures reported by the write that meets them,
// on regular files, devices and named pipes.
#include "platform/printer_port.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fifo_reader.hpp"
#include "temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrintFileTest : public ::testing::Test {
  protected:
    // The directory may have been made read-only; it must be writable again to be removed.
    void TearDown() override { fs::permissions(dir_.path(), fs::perms::owner_all); }
    std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TempDir dir_;
};

TEST(PrinterStatus, OnlyExactlyNotBusyAndSelectedIsReady) {
    EXPECT_TRUE(isPrinterReady(0x90));
    for (const int status : {0xD0, 0x98, 0x10, 0x80, 0x00, 0x91, 0xB0}) {
        EXPECT_FALSE(isPrinterReady(static_cast<std::uint8_t>(status))) << std::hex << status;
    }
}

TEST_F(PrintFileTest, AppendsToExistingFileAcrossPorts) {
    const fs::path file = dir_.path() / "out.prn";
    std::ofstream(file, std::ios::binary) << "old\r\n";
    {
        PrintFile port(file.string());
        EXPECT_EQ(port.status(), kPrinterReady);
        EXPECT_TRUE(port.write("one\r\n"));
        EXPECT_EQ(port.status(), kPrinterReady);  // checking again must not truncate or repeat
        EXPECT_TRUE(port.write("two\n"));
    }
    PrintFile again(file.string());
    EXPECT_TRUE(again.write("three"));  // writes without a status check open the file themselves
    EXPECT_EQ(contents(file), "old\r\none\r\ntwo\nthree");
}

TEST_F(PrintFileTest, OffLineWhenFileCannotBeOpened) {
    PrintFile missingDir((dir_.path() / "no" / "such" / "out.prn").string());
    EXPECT_FALSE(isPrinterReady(missingDir.status()));
    EXPECT_FALSE(missingDir.write("x"));

    if (::geteuid() != 0) {  // root ignores permissions
        fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        PrintFile readOnly((dir_.path() / "out.prn").string());
        EXPECT_FALSE(isPrinterReady(readOnly.status()));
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

TEST_F(PrintFileTest, PipeWithAReaderGetsEveryByteOfWritesLargerThanThePipe) {
    const fs::path pipe = dir_.path() / "out.prn";
    FifoReader reader(pipe);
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
