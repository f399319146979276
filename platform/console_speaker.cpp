// The speaker through the virtual console's sound ioctl.
#include "console_speaker.hpp"

#include <linux/kd.h>
#include <sys/ioctl.h>

namespace platform {

bool isVirtualConsole(int fd) {
    // Only a virtual console answers the keyboard-type query; pseudo-terminals refuse it.
    char type = 0;
    return ioctl(fd, KDGKBTYPE, &type) == 0;
}

void consoleTone(int fd, int divisor) {
    ioctl(fd, KIOCSOUND, divisor);
}

}  // namespace platform
