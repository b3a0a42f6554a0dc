// The server address box. UI thread.
#include "link_ui/ipv4_address_edit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace vx {

Ipv4AddressEdit::Ipv4AddressEdit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int n = 0; n < 4; ++n) {
        auto* field = new QLineEdit(this);
        field->setValidator(new QIntValidator(0, 255, field));
        field->setMaxLength(3);
        field->setAlignment(Qt::AlignCenter);
        m_fields[n] = field;
        layout->addWidget(field, 1);
        if (n < 3) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setTextFormat(Qt::PlainText);
            layout->addWidget(dot);
        }
        connect(field, &QLineEdit::textEdited, this, [this, n](const QString& text) {
            if (m_bFilling)
                return;
            m_bModified = true;
            // A third digit, or a value that cannot take another, moves on to the next field.
            if (n < 3 && (text.size() == 3 || text.toInt() > 25)) {
                m_fields[n + 1]->setFocus();
                m_fields[n + 1]->selectAll();
            }
        });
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
    const QStringList parts = strAddress.split(QLatin1Char('.'));
    m_bFilling = true;
    for (int n = 0; n < 4; ++n)
        m_fields[n]->setText(n < parts.size() ? parts[n] : QString());
    m_bFilling = false;
    m_bModified = true;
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
    for (const QLineEdit* field : m_fields)
        parts << QString::number(field->text().toInt());
    return parts.join(QLatin1Char('.'));
}

} // namespace vx
