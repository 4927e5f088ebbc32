#include "qt/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumetra {

namespace {
constexpr char raise_request[] = "raise\n";
constexpr char raised_reply[] = "raised\n";
}  // namespace

SingleInstance::SingleInstance(QString folder, QString name) : folder_(std::move(folder)), name_(std::move(name)) {}

SingleInstance::~SingleInstance()
{
    if (server_) server_->close();
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

QString SingleInstance::lock_path() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".lock"));
}

QString SingleInstance::socket_path() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".socket"));
}

bool SingleInstance::another_copy_runs()
{
    if (decided_ >= 0) return decided_ == 1;
    QDir().mkpath(folder_);
    const QByteArray path = QFile::encodeName(lock_path());
    lock_fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) {
        // No lock to be had: run as the first copy rather than not at all.
        qWarning("lumetra: cannot open %s", path.constData());
        decided_ = 0;
        return false;
    }
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) {
        decided_ = 0;
        listen();
    } else {
        decided_ = errno == EWOULDBLOCK ? 1 : 0;
        ::close(lock_fd_);
        lock_fd_ = -1;
    }
    return decided_ == 1;
}

void SingleInstance::listen()
{
    // We hold the lock, so a socket file still there was left by a copy that crashed.
    QLocalServer::removeServer(socket_path());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
                while (client->canReadLine()) {
                    if (client->readLine() != QByteArray(raise_request)) continue;
                    if (on_raise_request) on_raise_request();
                    client->write(raised_reply);
                    client->flush();
                }
            });
        }
    });
    if (!server_->listen(socket_path())) qWarning("lumetra: cannot listen on %s", qPrintable(socket_path()));
}

bool SingleInstance::hand_over(int timeout_ms)
{
    QDeadlineTimer deadline(timeout_ms);
    // The first copy may hold the lock a moment before it listens.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socket_path());
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(raise_request);
            socket.flush();
            socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
                socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            const bool raised = socket.canReadLine() && socket.readLine() == QByteArray(raised_reply);
            socket.disconnectFromServer();
            return raised;
        }
        QThread::msleep(50);
    }
    return false;
}

}  // namespace lumetra
