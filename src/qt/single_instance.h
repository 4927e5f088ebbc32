#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>

namespace lumetra {

// One running copy per user: the first copy holds an advisory lock on a file (the
// system lets it go when the copy ends, however it ends; nothing is synced to disk)
// and listens on a local socket beside it; a later copy finds the lock taken and asks the first,
// through the socket, to bring its window forward.
class SingleInstance {
public:
    // folder: where the lock file and the socket live (per user).
    explicit SingleInstance(QString folder, QString name = QStringLiteral("lumetra"));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock if it is free (a lock left by a crashed copy is free) and then
    // listens; true when another live copy holds it. Decided once.
    bool another_copy_runs();

    // From the later copy: asks the first to come forward and waits until it has.
    bool hand_over(int timeout_ms = 3000);

    // What the first copy does when asked.
    std::function<void()> on_raise_request;

    QString lock_path() const;
    QString socket_path() const;

private:
    void listen();

    QString folder_;
    QString name_;
    int lock_fd_ = -1;
    std::unique_ptr<QLocalServer> server_;
    int decided_ = -1;  // -1 not yet, 0 first copy, 1 another copy runs
};

}  // namespace lumetra
