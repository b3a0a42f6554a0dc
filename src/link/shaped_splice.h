// The special-shaped splicing dialog's rules: the number filter of its four edits and its Apply
// batch. Pure; UI thread.
#pragma once

#include "link/queued_batch.h"

#include <QString>

namespace vx {

// The text an edit shows after a change: its digits in order, as a number; nothing left gives "0",
// and 65506 or more gives "65535".
QString ShapedSpliceNumberText(const QString& typed);

// The combos' entries, as the dialog shows them in both languages.
inline const QString kSpliceUseOff = QStringLiteral("关");
inline const QString kSpliceUseOn = QStringLiteral("开");
inline const QString kSpliceLandscape = QStringLiteral("横屏");
inline const QString kSplicePortrait = QStringLiteral("竖屏");

struct ShapedSpliceInput {
    QString m_strUse;  // the use combo's text: "关" is off, anything else on
    QString m_strForm; // the form combo's text: "横屏" is landscape, anything else portrait
    QString m_strWidth;
    QString m_strHeight;
    QString m_strRowStart;
    QString m_strColStart;
};

// The size frame (7E06), then the origin frame (7E07), both to the selected units.
QueuedBatch ShapedSpliceBatch(const ShapedSpliceInput& input);

} // namespace vx
