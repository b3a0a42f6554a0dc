// Windows private-profile semantics on one file (Setting.ini), on GBK bytes.
// Not thread-safe: one object per loader or saver call, on the caller's thread. The file is read once
// by the constructor; save() rewrites it once (temporary file, then rename), and only when it changed.
#pragma once

#include "platform/name_index.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <vector>

namespace vx {

class ProfileFile {
public:
    // Longest value a read returns, in bytes: the 260-byte buffer less its terminating zero.
    static constexpr int kMaxValueBytes = 259;

    // Reads the whole file; a missing or unreadable file reads as empty.
    explicit ProfileFile(QString path);

    // The value of a key, or the default when the section or key is missing. Section and key names
    // match without regard to case, the first of duplicate keys wins, blanks around the value and one
    // matching pair of quotes are dropped, and the value is cut to kMaxValueBytes bytes without
    // splitting a double-byte character. A default loses its trailing blanks, as on Windows.
    QString read(const QString& section, const QString& key, const QString& def) const;
    QByteArray readBytes(const QByteArray& section, const QByteArray& key, const QByteArray& def) const;
    bool contains(const QString& section, const QString& key) const;

    // Sets a key in memory: replaces the value in place, or adds the key at the end of its section,
    // or the section at the end of the file. Lines that are not changed stay byte for byte.
    void write(const QString& section, const QString& key, const QString& value);
    void writeBytes(const QByteArray& section, const QByteArray& key, const QByteArray& value);

    // Writes the file back when a write changed it; false when the file could not be replaced.
    bool save();
    bool isDirty() const { return m_dirty; }
    const QString& path() const { return m_path; }

private:
    // How a line ends in the file: as Windows reads it, a CR that no LF follows ends a line too.
    enum class LineEnd : unsigned char { None, Lf, CrLf, Cr };
    struct Line {
        QByteArray text; // without its line end; a line read from the file and never changed views m_bytes
        QByteArray name; // of a header or key line: the name as the index knows it, not folded
        LineEnd end = LineEnd::CrLf;
    };
    // One bracketed section with the lines up to the next header; m_sections[0] holds the lines
    // before the first header and is never looked up. A file is mostly sections that a call never
    // touches, so only the header is split off at first; the other lines stay bytes of m_bytes
    // until a read or write needs the section, and a save copies them as they are.
    struct Section {
        std::vector<Line> lines; // lines[0] is the header; the others once the section is split
        qsizetype restBegin = 0; // [restBegin, restEnd) of m_bytes: the lines not split yet
        qsizetype restEnd = 0;
        bool split = false;
        NameIndex keys;          // folded key name -> line of its first occurrence
        int lastKeyLine = 0;     // new keys go after it (0: right after the header)
    };

    void parse();
    // Reads split a section on first use, hence const; nothing else changes on a read.
    Section& splitSection(int index) const;
    // The first section or key line of a name, given folded with its hash; -1 when there is none.
    int findSection(std::size_t hash, QByteArrayView folded) const;
    int findKey(const Section& section, std::size_t hash, QByteArrayView folded) const;
    // The same for a name as the caller gives it, through the last name found.
    int lookUpSection(const QByteArray& name) const;
    int lookUpKey(int section, const QByteArray& name) const;
    void endLastLine();
    QByteArray serialize() const;

    QString m_path;
    QByteArray m_bytes; // the file as read; never changed, since the unchanged lines point into it
    mutable std::vector<Section> m_sections;
    NameIndex m_sectionIndex; // folded section name -> first section of that name

    // The last section and key a lookup found, under the name as the caller gave it: a loader or
    // saver makes its calls on one section, and writes a key right after reading it. What a lookup
    // finds never moves, since sections are only added at the end and no key line ever moves.
    struct Found {
        QByteArray name; // a copy of its own, never a view of the caller's bytes
        int section = -1;
        int line = -1;
        void remember(const QByteArray& found, int foundSection, int foundLine);
    };
    mutable Found m_lastSection;
    mutable Found m_lastKey;
    bool m_readFailed = false; // the file exists but could not be read: never overwrite it
    bool m_dirty = false;
};

} // namespace vx
