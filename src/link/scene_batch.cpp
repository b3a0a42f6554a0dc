// The scenes page's batches and loop. Pure; UI thread.
#include "link/scene_batch.h"

#include "link/wall_command.h"
#include "matrix/matrix_frames.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

// Builds the queued batches that store and recall a scene, checks the loop's three edits and steps
// the loop. In both batches the broadcast wall frame stands before the matrix presets, and the
// queue sends entries in the order they are listed. SceneLoop owns no timer and sends nothing:
// while it runs, a call to Tick hands out one scene number and moves the counter on, and
// LoadSceneCode makes the wall text for such a number.
QueuedCommand PresetEntry(uint8_t nMatrixType, MatrixPresetAction action, uint8_t nPreset)
{
    return QueuedCommand{nMatrixType, CommandKind::MatrixPreset, uint8_t(action), nPreset, 0, QString()};
}

const QString kNotAByte = QStringLiteral("Enter an integer between 0 and 255.");
const QString kOutOfRange = QStringLiteral("Enter an integer between %1 and %2.");

// A decimal number 0..255 between optional blanks, nothing else.
std::optional<uint8_t> ParseByte(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // The limit is tested after each digit, so the number is at most 255 before the next
        // multiplication and a long text cannot overflow the int. "256" goes 2, 25, 256 and fails
        // there; "007" passes as 7.
        value = value * 10 + (c.unicode() - '0');
        if (value > 255)
            return std::nullopt;
    }
    return uint8_t(value);
}

// One edit: empty when taken, else the message.
QString TakeByte(const QString& text, uint8_t& member)
{
    const std::optional<uint8_t> value = ParseByte(text);
    if (!value)
        return kNotAByte;
    member = *value;
    if (member < 1)
        return kOutOfRange.arg(1).arg(255);
    return QString();
}

} // namespace

QString TakeSceneLoopEdits(const QString& strStart, const QString& strEnd, const QString& strInterval,
                           SceneLoopEdits& values)
{
    // The pairs hold pointers, so TakeByte writes straight into values, and edits taken before a
    // failure stay taken. "5", "300", "2" sets the start to 5 and leaves the end and the interval
    // as they were.
    for (auto [text, member] : {std::pair{&strStart, &values.m_nStart}, std::pair{&strEnd, &values.m_nEnd},
                                std::pair{&strInterval, &values.m_nInterval}}) {
        QString message = TakeByte(*text, *member);
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

QueuedBatch SaveSceneBatch(uint8_t nScene, uint8_t nMatrixType)
{
    return {
        WallEntry(AddressMode::Broadcast, WallCommandText(WallCommand::SaveScene, {nScene})),
        PresetEntry(nMatrixType, MatrixPresetAction::Save, nScene),
    };
}

QueuedBatch LoadSceneBatch(uint8_t nScene, uint8_t nMatrixType)
{
    return {
        WallEntry(AddressMode::Broadcast, LoadSceneCode(nScene)),
        PresetEntry(nMatrixType, MatrixPresetAction::Recall, nScene),
        PresetEntry(nMatrixType, MatrixPresetAction::Take, 0),
    };
}

QString LoadSceneCode(uint8_t nScene)
{
    return WallCommandText(WallCommand::LoadScene, {nScene});
}

void SceneLoop::Start(uint8_t nStart, uint8_t nEnd)
{
    // Only the start is raised to 1. With an end below the start, such as 5 and 3, the range test
    // in Tick fails after every step and the loop repeats scene 5.
    m_nStart = std::max<uint8_t>(nStart, 1);
    m_nEnd = nEnd;
    m_nScene = m_nStart;
    m_bRun = true;
}

void SceneLoop::Stop(uint8_t nStart)
{
    m_nStart = std::max<uint8_t>(nStart, 1);
    m_nScene = m_nStart;
    m_bRun = false;
}

std::optional<uint8_t> SceneLoop::Tick()
{
    if (!m_bRun)
        return std::nullopt;
    const uint8_t scene = m_nScene;
    m_nScene = uint8_t(m_nScene + 1);
    // Tests the scene of the next tick, so 3..5 gives 3, 4, 5, 3. With an end of 255 the counter
    // wraps to 0, which only the comparison with the start catches, as the start is at least 1.
    if (m_nScene < m_nStart || m_nScene > m_nEnd)
        m_nScene = m_nStart;
    return scene;
}

int SceneLoop::PeriodMs(uint8_t nIntervalSeconds)
{
    return std::max<int>(nIntervalSeconds, 1) * 1000;
}

} // namespace vx
