// Visual styles: the sixteen style command ids, each mapped to Qt's Fusion style with one palette for
// the whole application and a small style sheet for the ribbon and the status bar. Two ids select
// nothing and keep the current look. UI thread only.
#pragma once

#include "kit/command_registry.h"

#include <QColor>
#include <QString>

class QWidget;

namespace vx {

struct VisualStyleRow {
    CommandId id;
    const char* name;  // neutral name for logs and tests
    bool selects;      // false: the id is accepted but changes nothing
    QColor window;     // frame and dialog background
    QColor text;       // text on the window colour
    QColor base;       // fields and lists
    QColor button;
    QColor highlight;  // selection and hover
    QColor ribbonTop;  // ribbon and status bar gradient
    QColor ribbonBottom;
    QColor caption;    // panel captions and tab texts on the ribbon
};

// The colours of the ribbon's and the status bar's elements in each state, as a style's sheet
// draws them. Every text stays readable on the background it is drawn on.
struct ElementColors {
    QColor text;               // on the ribbon's gradient
    QColor hoverBackground;
    QColor hoverText;
    QColor pressedBackground;  // also a checked element
    QColor pressedText;
    QColor disabledText;       // on the ribbon's gradient; fainter than text, still readable
};

class VisualStyle {
public:
    static constexpr CommandId kFirst = 32831;
    static constexpr CommandId kLast = 32846;
    static constexpr CommandId kDefault = 32836;

    // The row of a style id, or nullptr for an id outside the range.
    static const VisualStyleRow* find(CommandId id);
    // Applies the style of the id to the application. False (and nothing changed) for an id that
    // selects nothing; the caller still stores the id.
    static bool apply(CommandId id);
    // Gives a ribbon or status bar the sheet of each style applied from now on. The
    // sheet is the widget's own, not the application's: a sheet on the application would route every
    // widget of the program through the sheet's style, which costs each of them at every polish.
    static void dress(QWidget* bar);
    // The id last applied with effect, 0 before the first.
    static CommandId applied();
    // The style sheet of a row (exposed so tests can see each style differs).
    static QString styleSheet(const VisualStyleRow& row);
    static ElementColors elementColors(const VisualStyleRow& row);
    // A context category's caption colour: its hue where that reads on the ribbon's gradient, else the
    // hue moved towards black or white until it does.
    static QColor contextCaptionColor(const VisualStyleRow& row, const QColor& hue);
    // The row of the style last applied, or of the default style before the first.
    static const VisualStyleRow& current();
    // The contrast of two colours as the accessibility guidelines measure it: 1 to 21.
    static double contrast(const QColor& a, const QColor& b);
};

} // namespace vx
