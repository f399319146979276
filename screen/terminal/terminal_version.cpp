// The version query and the reading of its answers.
#include "terminal_version.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "platform/write_all.hpp"

namespace screen {
namespace {

// Asks a terminal for its version and picks the text out of the bytes that come back.
// askTerminalVersion changes the input modes, sends the query and collects replies until
// holdsAttributesAnswer is satisfied, the time is up or reading fails. versionText then searches
// what was collected.
constexpr std::string_view kVersionStart = "\033P>|";
constexpr std::string_view kAttributesStart = "\033[?";

}  // namespace

bool holdsAttributesAnswer(std::string_view replies) {
    const std::size_t start = replies.find(kAttributesStart);
    if (start == std::string_view::npos) return false;
    // Skips the numbers: in "\033[?64;1c" it stops at the c. If the replies break off after "64;",
    // nothing is found and the caller reads on.
    const std::size_t end =
        replies.find_first_not_of("0123456789;", start + kAttributesStart.size());
    return end != std::string_view::npos && replies[end] == 'c';
}

std::string versionText(std::string_view replies) {
    const std::size_t start = replies.find(kVersionStart);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = replies.substr(start + kVersionStart.size());
    // The report ends with ST (ESC \) or, from some terminals, BEL.
    const std::size_t end = rest.find_first_of("\033\a");
    // A report without its end counts as none, so a cut-off version is never returned.
    if (end == std::string_view::npos) return {};
    return std::string(rest.substr(0, end));
}

bool repeatsMultibyteCharacters(std::string_view version) {
    return version.starts_with("XTerm(");
}

std::string askTerminalVersion(int in, int out, int timeoutMs) {
    termios saved{};
    if (tcgetattr(in, &saved) != 0) return {};
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With both at 0, read returns at once with what is there; the waiting is left to poll.
    quiet.c_cc[VMIN] = 0;
    quiet.c_cc[VTIME] = 0;
    tcsetattr(in, TCSANOW, &quiet);

    std::string replies;
    if (platform::writeAll(out, kVersionQuery)) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!holdsAttributesAnswer(replies)) {
            // Worked out anew each round, so answers arriving in pieces share one time limit.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd ready{in, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[256];
            const ssize_t n = read(in, buffer, sizeof buffer);
            if (n <= 0) break;
            replies.append(buffer, static_cast<std::size_t>(n));
        }
    }
    tcsetattr(in, TCSANOW, &saved);
    return versionText(replies);
}

}  // namespace screen
