// A raw pseudo-terminal pair for the benchmarks: the link opens the slave by its path, the benchmark
// reads the master directly, so a read costs no more than the system call. Benchmark thread only.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace vxbench {

struct Pty {
    int master = -1;
    int slave = -1;
    QString path;

    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // Waits up to 5 s for each piece of count bytes; false when they do not all come.
    bool ReadExactly(int count)
    {
        char buffer[64];
        while (count > 0) {
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, 5000) <= 0)
                return false;
            const ssize_t n = ::read(master, buffer, std::min<size_t>(sizeof buffer, size_t(count)));
            if (n <= 0)
                return false;
            count -= int(n);
        }
        return true;
    }

    // The bytes waiting now, without waiting for more.
    QByteArray ReadAvailable()
    {
        QByteArray out;
        char buffer[256];
        pollfd fd{master, POLLIN, 0};
        while (::poll(&fd, 1, 0) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, int(n));
        }
        return out;
    }
};

} // namespace vxbench
