// Writing a whole buffer to a file descriptor, however many pieces the descriptor takes it in.
#pragma once

#include <string_view>

namespace platform {

// Writes all of bytes to fd, going on after an interrupted write; false when a write fails (errno
// says why) or takes nothing. Safe inside a signal handler: it calls nothing but write.
bool writeAll(int fd, std::string_view bytes);

}  // namespace platform
