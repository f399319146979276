// Asking the terminal itself what it is, by its version report, for what its name cannot tell:
// ssh, sudo and env -i keep TERM but drop the variables that say a multiplexer stands between.
#pragma once

#include <string>
#include <string_view>

namespace screen {

// The version query (XTVERSION) followed by the device attributes query, which every terminal
// answers: its answer ends the wait early where the version query goes unanswered.
inline constexpr std::string_view kVersionQuery = "\033[>0q\033[c";

// Whether the bytes read so far hold the answer to the device attributes query (ESC [ ? ... c).
bool holdsAttributesAnswer(std::string_view replies);

// The text of a version report (ESC P > | text ESC \) in the replies; empty when there is none.
std::string versionText(std::string_view replies);

// Whether a terminal that reports this version repeats a character of more than one byte with
// rep. Only xterm is known to; tmux repeats one-byte characters only.
bool repeatsMultibyteCharacters(std::string_view version);

// Sends the query to the terminal on out and reads its answers from in for at most timeoutMs,
// with echo and line buffering off meanwhile; the terminal's modes are put back. Keys typed
// meanwhile are lost. The version text, or empty when the terminal gave none in time.
std::string askTerminalVersion(int in, int out, int timeoutMs);

}  // namespace screen
