// The wall view's side of the debug window: the link's traffic reaches the window through the view's
// pointer while its open flag is set. UI thread.
#include "workspace/vexilo_view.h"

vx::DebugDisplay* CVexiloView::DebugWindow() const
{
    return m_bDebugDlgOpen ? dynamic_cast<vx::DebugDisplay*>(m_pDebugDlg.data()) : nullptr;
}

bool CVexiloView::IsDebugWindowOpen() const
{
    return DebugWindow() != nullptr;
}

void CVexiloView::AppendDebugRxText(const QString& piece)
{
    if (vx::DebugDisplay* window = DebugWindow())
        window->AppendRxText(piece);
}

int CVexiloView::DebugRxLineCount() const
{
    const vx::DebugDisplay* window = DebugWindow();
    return window ? window->RxLineCount() : 0;
}

void CVexiloView::ClearDebugRxText()
{
    if (vx::DebugDisplay* window = DebugWindow())
        window->ClearRxText();
}

void CVexiloView::ShowDebugRxCount(qint64 nCount)
{
    if (vx::DebugDisplay* window = DebugWindow())
        window->ShowRxCount(nCount);
}

void CVexiloView::ShowDebugTxCount(int nCount)
{
    if (vx::DebugDisplay* window = DebugWindow())
        window->ShowTxCount(nCount);
}
