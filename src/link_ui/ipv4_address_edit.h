// The server address box: four fields of 0..255 between dots, like the platform's address control.
// A blank field reads as 0; an empty box shows no field filled. Knows whether the operator (or a
// found server) changed it since it was filled. UI thread.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QLineEdit;

namespace vx {

class Ipv4AddressEdit : public QWidget {
    Q_OBJECT
public:
    explicit Ipv4AddressEdit(QWidget* parent = nullptr);

    // Fills the four fields, or empties them all; either way the box counts as unchanged.
    void SetFields(const std::optional<std::array<int, 4>>& fields);
    // Fills the box from a dotted address as the operator would have typed it.
    void TypeAddress(const QString& strAddress);
    // The address in dotted form, a blank field as 0.
    QString Text() const;
    bool IsModified() const { return m_bModified; }
    QLineEdit* Field(int n) const { return m_fields[n]; }
    // Names the box, and each field by the box's name and its place (1..4), for screen readers.
    void NameFields(const QString& strName);

private:
    std::array<QLineEdit*, 4> m_fields{};
    bool m_bModified = false;
    bool m_bFilling = false;
};

} // namespace vx
