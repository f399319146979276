// The PC speaker as a Linux virtual console drives it.
#pragma once

namespace platform {

// True when fd is a Linux virtual console, whose speaker sounds through the tone ioctl.
bool isVirtualConsole(int fd);

// Start a square wave of the PC timer's divisor (1193180 / frequency) on the console's
// speaker; a divisor of 0 stops it.
void consoleTone(int fd, int divisor);

}  // namespace platform
