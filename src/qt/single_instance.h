#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace lumetra {

// One running copy per user: the first copy holds an advisory lock on a file (the
// system lets it go when the copy ends, however it ends; nothing is synced to disk)
// and listens on a local socket beside it; a later copy finds the lock taken and asks the first,
// through the socket, to bring its window forward. A plain local socket: the start
// loads no network library for it.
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
    struct Client {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };
    void listen();
    void accept_clients();
    void read_client(int fd);
    void drop_client(int fd);

    QString folder_;
    QString name_;
    int lock_fd_ = -1;
    int server_fd_ = -1;
    std::unique_ptr<QSocketNotifier> server_notifier_;
    std::map<int, Client> clients_;
    int decided_ = -1;  // -1 not yet, 0 first copy, 1 another copy runs
};

}  // namespace lumetra
