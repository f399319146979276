// The print file port: readiness, appending, and failures reported by the write that meets them.
#include "platform/printer_port.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrintFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("printer_port_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST(PrinterStatus, OnlyExactlyNotBusyAndSelectedIsReady) {
    EXPECT_TRUE(isPrinterReady(0x90));
    for (const int status : {0xD0, 0x98, 0x10, 0x80, 0x00, 0x91, 0xB0}) {
        EXPECT_FALSE(isPrinterReady(static_cast<std::uint8_t>(status))) << std::hex << status;
    }
}

TEST_F(PrintFileTest, AppendsToExistingFileAcrossPorts) {
    const fs::path file = dir_ / "out.prn";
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
    PrintFile missingDir((dir_ / "no" / "such" / "out.prn").string());
    EXPECT_FALSE(isPrinterReady(missingDir.status()));
    EXPECT_FALSE(missingDir.write("x"));

    if (::geteuid() != 0) {  // root ignores permissions
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        PrintFile readOnly((dir_ / "out.prn").string());
        EXPECT_FALSE(isPrinterReady(readOnly.status()));
    }
}

TEST(PrintFileFull, WriteOnFullDeviceFailsAfterReadyStatus) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    PrintFile port("/dev/full");
    EXPECT_EQ(port.status(), kPrinterReady);
    EXPECT_FALSE(port.write("lost"));
    EXPECT_FALSE(port.write("lost again"));
}

}  // namespace
}  // namespace platform
