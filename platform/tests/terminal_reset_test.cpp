// The saved reset on a pseudo-terminal: the bytes reach the terminal and its modes come back.
#include "platform/terminal_reset.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

// Each test gets a fresh pseudo-terminal pair, saves a reset for the slave end, switches that end
// to raw mode and then restores. What the restore wrote is read back from the master end, and the
// slave's modes are compared with those SetUp recorded in found_.
class TerminalReset : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(tcgetattr(slave_, &found_), 0);
    }
    void TearDown() override {
        close(master_);
        close(slave_);
    }

    // Raw mode without echo, as a full-screen program sets it.
    void changeModes() const {
        termios raw = found_;
        cfmakeraw(&raw);
        ASSERT_EQ(tcsetattr(slave_, TCSANOW, &raw), 0);
    }

    // Collects output until the master has been quiet for 50 ms, so an empty string means nothing
    // arrived in that time.
    std::string terminalOutput() const {
        std::string out;
        pollfd fd{master_, POLLIN, 0};
        char buffer[1024];
        while (poll(&fd, 1, 50) > 0) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

    void expectModesFound() const {
        termios now{};
        ASSERT_EQ(tcgetattr(slave_, &now), 0);
        EXPECT_EQ(now.c_iflag, found_.c_iflag);
        EXPECT_EQ(now.c_oflag, found_.c_oflag);
        EXPECT_EQ(now.c_cflag, found_.c_cflag);
        EXPECT_EQ(now.c_lflag, found_.c_lflag);
        EXPECT_EQ(std::string(now.c_cc, now.c_cc + NCCS),
                  std::string(found_.c_cc, found_.c_cc + NCCS));
    }

    int master_ = -1;
    int slave_ = -1;
    termios found_{};
};

TEST_F(TerminalReset, WritesTheBytesAndPutsTheModesBack) {
    const std::string reset = "\033(B\033[m\033[?25h\033[?1l\033>\033[?1049l";
    saveTerminalReset(slave_, reset, found_, false);
    // Without this change expectModesFound would pass even if the restore left the modes alone.
    changeModes();
    restoreSavedTerminal();
    EXPECT_EQ(terminalOutput(), reset);
    expectModesFound();
}

TEST_F(TerminalReset, LeavesOutBytesThatDoNotFitButStillPutsTheModesBack) {
    // One byte over the limit drops the whole sequence instead of cutting it short: the output
    // expected is empty, not kMaxResetBytes long.
    saveTerminalReset(slave_, std::string(kMaxResetBytes + 1, 'x'), found_, false);
    changeModes();
    restoreSavedTerminal();
    EXPECT_EQ(terminalOutput(), "");
    expectModesFound();
}

}  // namespace
}  // namespace platform
