// Makes every file write of the test process fail while it lives (even as root): the file-size
// limit drops to one byte and the signal that a write past it raises is ignored, so writes report
// EFBIG instead. Reads are not affected. On the test's thread; restores the limit and the signal.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vxtest {

class FileWriteLimit {
public:
    FileWriteLimit();
    ~FileWriteLimit();
    FileWriteLimit(const FileWriteLimit&) = delete;
    FileWriteLimit& operator=(const FileWriteLimit&) = delete;

private:
    rlimit m_previous{};
    struct sigaction m_previousAction {};
};

} // namespace vxtest
