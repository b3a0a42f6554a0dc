/*
 * Ignores the signal before lowering the limit, and restores it only after the limit is back, so
 * no write can raise it in between.
 */
#include "support/file_write_limit.h"

namespace vxtest {

FileWriteLimit::FileWriteLimit()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &m_previousAction);
    ::getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit tiny = m_previous;
    // Only the soft limit drops, because an unprivileged process cannot raise a lowered hard limit
    // again.
    tiny.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
}

FileWriteLimit::~FileWriteLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previous);
    ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
}

} // namespace vxtest
