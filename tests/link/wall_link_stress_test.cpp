// Ten thousand queued frames through one pseudo-terminal, as fast as the queue lets them go: the
// peer must get every frame once, in order and whole.
#include "link_fixture.h"

#include "app/vexilo_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

using vxtest::PtyPair;
using vxtest::TestLink;

// Pushes numbered commands through the link's queue on the main thread while a second thread reads
// the other end of the pseudo-terminal. The main loop alternates event processing with ticks and
// refills the queue only once the previous batch has run; the peer's bytes are compared after the
// join, when no thread writes them any more.
TEST(LinkStressTest, TenThousandQueuedFramesArriveInOrderOnce)
{
    constexpr int kFrames = 10000;
    constexpr int kFrameBytes = 11;
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
    theApp.m_strNetConnEn = QStringLiteral("0");

    PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    TestLink link;
    link.UsePath(0, pty.Path(), 115200);
    link.OpenPort(true, 0);
    ASSERT_FALSE(link.IsPortClosed(0));

    QByteArray received;
    std::atomic<bool> done{false};
    std::thread peer([&] {
        while (received.size() < kFrames * kFrameBytes) {
            const QByteArray chunk = pty.Read(kFrames * kFrameBytes - int(received.size()), std::chrono::milliseconds(100));
            // An empty read ends the thread only after done is set, so a pause in sending is not
            // taken for the end.
            if (chunk.isEmpty() && done)
                break;
            received += chunk;
        }
    });

    int queued = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    // Queueing the last frame is not enough: the loop goes on until the queue and the write are
    // finished, or 25 seconds have passed.
    while ((queued < kFrames || link.m_bQueueRun || link.m_bTxBusy) && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        if (link.m_bTxBusy)
            continue;
        if (!link.m_bQueueRun && queued < kFrames) {
            link.StartBatch([&] {
                for (int n = 0; n < vx::WallLink::kQueueSize && queued < kFrames; ++n, ++queued)
                    QueueWallCommand(0, QStringLiteral("A1%1").arg(queued, 4, 16, QLatin1Char('0')).toUpper());
            });
        }
        link.Tick();
    }
    done = true;
    peer.join();

    ASSERT_EQ(received.size(), kFrames * kFrameBytes);
    for (int n = 0; n < kFrames; ++n) {
        const QByteArray frame = received.mid(qsizetype(n) * kFrameBytes, kFrameBytes);
        // Frame 9999 is 270F in hex, so its fifth and sixth bytes are 27 0F.
        const QByteArray expected = vxtest::Bytes(
            QStringLiteral("E8 11 FF A1 %1 00 00 00 00 EE").arg(n, 4, 16, QLatin1Char('0')).toLatin1().constData());
        ASSERT_EQ(frame, expected) << "frame " << n;
    }
    EXPECT_EQ(link.m_nTxCount, kFrames * kFrameBytes);
}

} // namespace
