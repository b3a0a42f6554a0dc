// The server address box: four digits-only fields of 0..255 between dots, keyed and pasted as the
// platform's address control is. A blank field reads as 0; an empty box shows no field filled. Knows
// whether the operator (or a found server) changed it since it was filled. UI thread.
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
    static constexpr int kFieldMax = 255;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FieldIndex(QObject* object) const;
    // "." and the arrows and Backspace at a field's edge move between fields; a paste goes to
    // PasteInto. True when the key is taken here.
    bool FieldKey(int n, QKeyEvent& key);
    // A dotted address fills the four fields; any other text goes into field n only when it is all
    // digits (three at most are kept, as typing keeps them).
    void PasteInto(int n);
    // Fills the fields from the four parts of a dotted address, each kept within 0..255.
    void FillParts(const QStringList& parts);
    void OnFieldEdited(int n);
    void MoveTo(int n, bool bSelectAll, bool bAtEnd);
    // Puts 255 in place of a larger value; true when it did.
    bool ClampField(int n);
    // Tells the operator that a field holds 255 in place of what was given.
    void TellClamped();

    std::array<QLineEdit*, 4> m_fields{};
    bool m_bModified = false;
    bool m_bFilling = false;
};

} // namespace vx
