// The operator notes of the pages: wrapped text from the top left of its rectangle. UI thread only.
#pragma once

#include <QLabel>
#include <QRect>

namespace vx {

inline void PlaceNoteLabel(QLabel* note, const QRect& rect)
{
    note->setGeometry(rect);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace vx
