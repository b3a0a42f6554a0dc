// What the wall link shows in the debug window while it is open: the received pieces, the area's
// laid-out line count, and the two counters. The window implements it; the view hands it to the
// link's debug seams. UI thread.
#pragma once

#include <QString>

namespace vx {

class DebugDisplay {
public:
    virtual ~DebugDisplay() = default;
    virtual void AppendRxText(const QString& piece) = 0;
    virtual int RxLineCount() const = 0;
    virtual void ClearRxText() = 0;
    virtual void ShowRxCount(int nCount) = 0;
    virtual void ShowTxCount(int nCount) = 0;
};

} // namespace vx
