// termios2 speed setting for SerialDevice. Only the kernel's headers here: <asm/termbits.h> defines
// its own struct termios, which must not meet the C library's.
#include "platform/custom_baud_rate.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

namespace vx {

int SetCustomBaudRate(int fd, int rate)
{
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0)
        return errno;
    // No input-speed bits: the input runs at the output speed.
    tio.c_cflag &= ~(CBAUD | CIBAUD);
    tio.c_cflag |= BOTHER;
    tio.c_ispeed = speed_t(rate);
    tio.c_ospeed = speed_t(rate);
    if (::ioctl(fd, TCSETS2, &tio) != 0)
        return errno;
    return 0;
}

int ReadBaudRate(int fd)
{
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0)
        return -1;
    return int(tio.c_ospeed);
}

} // namespace vx
