// The server address box and its keys. UI thread; the over-range notice runs a modal box on it.
#include "link_ui/ipv4_address_edit.h"

#include "kit/message_box.h"
#include "res/string_ids.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <memory>

namespace vx {

namespace {

constexpr int kFieldDigits = 3;

// The four parts of a dotted address of one to three digits each (values above 255 included, so
// that they can be kept to 255 and told); empty for any other text. Blanks around it are dropped,
// as a copied line often brings them.
QStringList DottedParts(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = dotted.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2), match.captured(3), match.captured(4)};
}

// The key that separates fields: "." on the main keys and on the keypad, whose decimal key gives ","
// in some layouts.
bool IsDotKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Period || key.text() == QStringLiteral("."))
        return true;
    return key.key() == Qt::Key_Comma && (key.modifiers() & Qt::KeypadModifier);
}

// The Paste entry of a line edit's standard menu, known by the text the edit gives it (its shortcut
// follows a tab).
QAction* PasteAction(const QMenu& menu)
{
    const QString text = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    }
    return nullptr;
}

bool IsDigitsOnly(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

Ipv4AddressEdit::Ipv4AddressEdit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int n = 0; n < 4; ++n) {
        auto* field = new QLineEdit(this);
        // Digits only: a typed or pasted text with anything else is refused whole.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
        field->setMaxLength(kFieldDigits);
        field->setAlignment(Qt::AlignCenter);
        field->installEventFilter(this);
        m_fields[n] = field;
        layout->addWidget(field, 1);
        if (n < 3) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setTextFormat(Qt::PlainText);
            layout->addWidget(dot);
        }
        connect(field, &QLineEdit::textEdited, this, [this, n] { OnFieldEdited(n); });
    }
}

void Ipv4AddressEdit::SetFields(const std::optional<std::array<int, 4>>& fields)
{
    m_bFilling = true;
    for (int n = 0; n < 4; ++n)
        m_fields[n]->setText(fields ? QString::number((*fields)[n]) : QString());
    m_bFilling = false;
    m_bModified = false;
}

void Ipv4AddressEdit::TypeAddress(const QString& strAddress)
{
    FillParts(strAddress.split(QLatin1Char('.')));
}

void Ipv4AddressEdit::FillParts(const QStringList& parts)
{
    bool bClamped = false;
    m_bFilling = true;
    for (int n = 0; n < 4; ++n) {
        m_fields[n]->setText(n < parts.size() ? parts[n] : QString());
        bClamped = ClampField(n) || bClamped;
    }
    m_bFilling = false;
    m_bModified = true;
    if (bClamped)
        TellClamped();
}

void Ipv4AddressEdit::NameFields(const QString& strName)
{
    setAccessibleName(strName);
    for (int n = 0; n < 4; ++n)
        m_fields[n]->setAccessibleName(strName + QLatin1Char(' ') + QString::number(n + 1));
}

QString Ipv4AddressEdit::Text() const
{
    QStringList parts;
    // Never more than 255 a field, whatever a field was given.
    for (const QLineEdit* field : m_fields)
        parts << QString::number(std::min(field->text().toInt(), kFieldMax));
    return parts.join(QLatin1Char('.'));
}

int Ipv4AddressEdit::FieldIndex(QObject* object) const
{
    const auto it = std::find(m_fields.begin(), m_fields.end(), object);
    return it == m_fields.end() ? -1 : int(it - m_fields.begin());
}

bool Ipv4AddressEdit::eventFilter(QObject* watched, QEvent* event)
{
    const int n = FieldIndex(watched);
    if (n < 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return FieldKey(n, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ContextMenu) {
        // The field's own menu, its Paste going the box's way.
        const std::unique_ptr<QMenu> menu(m_fields[n]->createStandardContextMenu());
        if (QAction* paste = PasteAction(*menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this, [this, n] { PasteInto(n); });
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Ipv4AddressEdit::FieldKey(int n, QKeyEvent& key)
{
    QLineEdit* field = m_fields[n];
    if (key.matches(QKeySequence::Paste)) {
        PasteInto(n);
        return true;
    }
    const Qt::KeyboardModifiers moving = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool bPlainCaret = !field->hasSelectedText() && moving == Qt::NoModifier;
    if (IsDotKey(key)) {
        // A dot ends a field that holds something; in an empty one (just entered after a full
        // field) it does nothing, so "192.168" typed as written stays in order.
        if (n < 3 && !field->text().isEmpty())
            MoveTo(n + 1, true, false);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Right:
        if (n < 3 && bPlainCaret && field->cursorPosition() == field->text().size()) {
            MoveTo(n + 1, false, false);
            return true;
        }
        break;
    case Qt::Key_Left:
        if (n > 0 && bPlainCaret && field->cursorPosition() == 0) {
            MoveTo(n - 1, false, true);
            return true;
        }
        break;
    case Qt::Key_Backspace:
        if (n > 0 && !field->hasSelectedText() && field->cursorPosition() == 0) {
            MoveTo(n - 1, false, true);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void Ipv4AddressEdit::PasteInto(int n)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (const QStringList parts = DottedParts(text); !parts.isEmpty()) {
        FillParts(parts);
        MoveTo(3, false, true);
        return;
    }
    // Digits only, judged whole: the field would keep the digits ahead of a letter once it cuts the
    // text to three characters. Digits go through the field, so OnFieldEdited sees them.
    if (IsDigitsOnly(text))
        m_fields[n]->paste();
}

void Ipv4AddressEdit::OnFieldEdited(int n)
{
    if (m_bFilling)
        return;
    m_bModified = true;
    if (ClampField(n))
        TellClamped();
    // A full field moves on to the next.
    if (n < 3 && m_fields[n]->text().size() == kFieldDigits && m_fields[n]->cursorPosition() == kFieldDigits)
        MoveTo(n + 1, true, false);
}

void Ipv4AddressEdit::MoveTo(int n, bool bSelectAll, bool bAtEnd)
{
    QLineEdit* field = m_fields[n];
    field->setFocus(Qt::OtherFocusReason);
    if (bSelectAll)
        field->selectAll();
    else
        field->setCursorPosition(bAtEnd ? int(field->text().size()) : 0);
}

bool Ipv4AddressEdit::ClampField(int n)
{
    if (m_fields[n]->text().toInt() <= kFieldMax)
        return false;
    m_fields[n]->setText(QString::number(kFieldMax));
    return true;
}

void Ipv4AddressEdit::TellClamped()
{
    ShowInfoMessage(window(), IDS_ADDRESS_FIELD_RANGE);
}

} // namespace vx
