// The sending side of the debug window without its window: the five free rows sent on port 0 by
// hand or cycling on the auto-send timer, the interval's check, and the board-information switch.
// The window owns one for as long as it exists. UI thread.
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace vx {

class WallLink;

class DebugSender {
public:
    static constexpr int kRows = 5;
    static constexpr int kMinInterval = 100;
    static constexpr int kMaxInterval = 10000;

    struct Row {
        QString strText;
        bool bHex = false;
    };
    enum class IntervalCheck { Ok, NotInteger, OutOfRange };

    // Sends through the link; rows are read from the window when their turn comes.
    DebugSender(WallLink& link, std::function<Row(int nRow)> readRow);
    DebugSender(const DebugSender&) = delete;
    DebugSender& operator=(const DebugSender&) = delete;

    // One row on port 0: hex text as bytes, other text as its GBK characters. An empty row sends
    // nothing and leaves the port's transmit slot alone.
    void SendRow(const Row& row);
    void SendRow(int nRow) { SendRow(m_readRow(nRow)); }

    // The interval text as the window's edit holds it.
    static IntervalCheck CheckInterval(const QString& strText, int& nInterval);
    // The auto-send box changed to bOn. Ticking it takes the interval (a refused one changes nothing
    // and is returned); unticking always stops auto send.
    IntervalCheck SetAutoSend(bool bOn, const QString& strInterval);
    bool AutoSendOn() const { return m_bAutoSend; }
    int Interval() const { return m_nInterval; }
    uint8_t NextRow() const { return m_nAutoRow; }
    // One auto-send tick: the next row in turn (an empty one sends nothing), 1 to 5 and round again.
    void OnAutoSendTick();
    const QTimer& Timer() const { return m_timer; }

    // Toggles the board information and sends "8E0101" (now on) or "8E0100" to all units.
    void ToggleBoardInfo();
    bool BoardInfoOn() const { return m_bBoardInfo; }

private:
    WallLink& m_link;
    std::function<Row(int)> m_readRow;
    QTimer m_timer; // IDT_AUTO_SEND; runs only while auto send is on, when its ticks do something
    bool m_bAutoSend = false;
    uint8_t m_nAutoRow = 0;
    bool m_bBoardInfo = false;
    int m_nInterval = 1000;
};

} // namespace vx
