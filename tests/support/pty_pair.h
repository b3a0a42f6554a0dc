// A pseudo-terminal pair for tests that drive a serial device: the code under test opens the slave
// by its path, the test speaks through the master. Used on the test's thread only.
//
// The slave is put in raw mode and the master is non-blocking, so bytes pass unchanged both ways
// and a read never blocks past its limit.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace vxtest {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // The slave's device path; empty when no pair could be made.
    QString Path() const { return m_path; }
    bool IsValid() const { return m_master >= 0; }
    // Writes every byte to the master, waiting while the terminal's buffer is full.
    void Write(const QByteArray& bytes);
    // Reads from the master until nBytes arrived or the limit passed; returns what arrived.
    QByteArray Read(int nBytes, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Bytes written by the master that no one on the slave side has read yet.
    int PendingToSlave() const;
    // Closes both ends: the device disappears for whoever has the slave open.
    void Close();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

} // namespace vxtest
