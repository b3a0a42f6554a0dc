// Line speeds that have no Bxxx constant (14400 and the like), through the kernel's termios2 call.
// Kept apart from serial_device.cpp because the kernel's termios headers clash with <termios.h>.
// Plain functions on a descriptor; the caller owns the descriptor and its thread.
#pragma once

namespace vx {

// Sets both directions of the open terminal to rate bits per second, leaving every other line
// setting as it is. Returns 0 or the errno of the failing call.
int SetCustomBaudRate(int fd, int rate);

// The output speed the terminal reports now, in bits per second (custom speeds included); -1 when
// it cannot be read.
int ReadBaudRate(int fd);

} // namespace vx
