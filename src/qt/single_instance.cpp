/*
 * Lets the first copy of the program be found and raised by later ones. A lock on a file decides
 * who is first, and its holder listens on a local socket beside it. A later copy connects in
 * hand_over(), sends one request line and waits for the reply line. The listening side is driven
 * by socket notifiers, so it answers only while its thread's event loop runs; the asking side
 * blocks until its deadline.
 */
#include "qt/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumetra {

namespace {

// The line end closes each message. Senders pass sizeof minus 1 to leave out the terminating zero,
// so the request is 6 bytes long.
constexpr char raise_request[] = "raise\n";
constexpr char raised_reply[] = "raised\n";

// False when the path does not fit a socket address.
bool socket_address(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A length equal to the array is refused as well, because the last byte must remain the zero
    // that memset() put there.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

int remaining_ms(const QDeadlineTimer& deadline)
{
    // Never below 1: poll() takes a negative time as no limit, and 0 would turn the waiting loops
    // into busy ones.
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

// send() may take only part of the data, so it repeats with the rest. A full socket is waited for
// until the deadline; another error gives up with false.
bool write_all(int fd, const char* data, std::size_t size, const QDeadlineTimer& deadline)
{
    while (size > 0) {
        // With MSG_NOSIGNAL a peer that has gone gives an error here instead of a SIGPIPE, which
        // by default ends the process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !deadline.hasExpired()) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, remaining_ms(deadline));
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QString name) : folder_(std::move(folder)), name_(std::move(name)) {}

SingleInstance::~SingleInstance()
{
    // Each notifier goes before its descriptor is closed, so that none is left watching a closed
    // number.
    for (auto& [fd, client] : clients_) {
        client.notifier.reset();
        ::close(fd);
    }
    server_notifier_.reset();
    if (server_fd_ >= 0) ::close(server_fd_);
    // Closing the descriptor gives up the lock, and the next copy to start can be the first.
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
    // The answer is settled once: negative means not asked yet, 0 first copy, 1 another one runs.
    // Asking again neither locks nor listens a second time.
    if (decided_ >= 0) return decided_ == 1;
    QDir().mkpath(folder_);
    const QByteArray path = QFile::encodeName(lock_path());
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this copy has ended.
    lock_fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) {
        // No lock to be had: run as the first copy rather than not at all.
        qWarning("lumetra: cannot open %s", path.constData());
        decided_ = 0;
        return false;
    }
    // The kernel drops this lock when its holder ends, even by a crash, so it is the lock that
    // counts and not the file's existence. The descriptor stays open to keep it.
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) {
        decided_ = 0;
        listen();
    } else {
        // Only EWOULDBLOCK means that somebody else holds the lock; after other errors this copy
        // runs as the first, without listening. errno is read before close(), which may change it.
        decided_ = errno == EWOULDBLOCK ? 1 : 0;
        ::close(lock_fd_);
        lock_fd_ = -1;
    }
    return decided_ == 1;
}

void SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(socket_path());
    sockaddr_un address;
    // A failure here is not fatal: the copy remains the first one, but later copies cannot reach
    // it.
    auto fail = [&] {
        qWarning("lumetra: cannot listen on %s", path.constData());
        if (server_fd_ >= 0) ::close(server_fd_);
        server_fd_ = -1;
    };
    if (!socket_address(path, address)) return fail();
    // We hold the lock, so a socket file still there was left by a copy that crashed.
    ::unlink(path.constData());
    server_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server_fd_ < 0) return fail();
    // Only the user may ask this copy for anything.
    const mode_t previous = ::umask(0077);
    // bind() creates the socket file, so the mask applies to it. The mask belongs to the whole
    // process and is put back at once.
    const int bound = ::bind(server_fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0 || ::listen(server_fd_, 8) != 0) return fail();
    server_notifier_ = std::make_unique<QSocketNotifier>(server_fd_, QSocketNotifier::Read);
    QObject::connect(server_notifier_.get(), &QSocketNotifier::activated, server_notifier_.get(), [this] { accept_clients(); });
}

void SingleInstance::accept_clients()
{
    // Takes the connections waiting until the non-blocking accept4() has no more to give.
    for (;;) {
        const int fd = ::accept4(server_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        Client& client = clients_[fd];
        client.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        // The notifier is also the connection's context, so the handler goes away together with
        // it.
        QObject::connect(client.notifier.get(), &QSocketNotifier::activated, client.notifier.get(), [this, fd] { read_client(fd); });
    }
}

// Reads what has arrived and answers each complete request line. A line may come in pieces: "rai"
// stays in received until "se" and the line end follow. Data beyond one buffer makes the notifier
// fire again.
void SingleInstance::read_client(int fd)
{
    auto it = clients_.find(fd);
    if (it == clients_.end()) return;
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    // 0 means that the client has closed its end. An interrupted or empty read is no error and
    // waits for the next signal.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) return drop_client(fd);
    if (n < 0) return;
    QByteArray& received = it->second.received;
    received.append(buffer, n);
    for (qsizetype end = received.indexOf('\n'); end >= 0; end = received.indexOf('\n')) {
        const QByteArray line = received.left(end + 1);
        received.remove(0, end + 1);
        if (line != QByteArray(raise_request)) continue;
        if (on_raise_request) on_raise_request();
        // Sent after the callback has returned, so the other copy learns of success only then. The
        // limit of one second keeps a client that does not read from holding up the event loop for
        // long.
        write_all(fd, raised_reply, sizeof raised_reply - 1, QDeadlineTimer(1000));
    }
    // A client that sends no line end is no client of ours.
    if (received.size() > 1024) drop_client(fd);
}

void SingleInstance::drop_client(int fd)
{
    auto it = clients_.find(fd);
    if (it == clients_.end()) return;
    // Called from the notifier's own signal: it goes once that is over, and watches
    // the socket no more meanwhile.
    it->second.notifier->setEnabled(false);
    it->second.notifier.release()->deleteLater();
    // The entry goes before the descriptor is closed, since the system may give the same number to
    // the next client.
    clients_.erase(it);
    ::close(fd);
}

// One deadline covers connecting, sending and waiting. True means that the first copy has
// confirmed the request; with a timeout of 0 no attempt is made.
bool SingleInstance::hand_over(int timeout_ms)
{
    QDeadlineTimer deadline(timeout_ms);
    const QByteArray path = QFile::encodeName(socket_path());
    sockaddr_un address;
    if (!socket_address(path, address)) return false;
    // The first copy may hold the lock a moment before it listens.
    while (!deadline.hasExpired()) {
        // Each attempt takes a new socket, as one whose connect() failed is not dependable for
        // another try.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            QThread::msleep(50);
            continue;
        }
        bool raised = false;
        if (write_all(fd, raise_request, sizeof raise_request - 1, deadline)) {
            QByteArray reply;
            while (!reply.contains('\n') && !deadline.hasExpired()) {
                pollfd p{fd, POLLIN, 0};
                // On a timeout or an interruption the loop condition checks the deadline again.
                if (::poll(&p, 1, remaining_ms(deadline)) <= 0) continue;
                char buffer[64];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n < 0 && errno == EINTR) continue;
                // The other side closed the connection or it failed, so no further reply can come.
                if (n <= 0) break;
                reply.append(buffer, n);
            }
            raised = reply.startsWith(raised_reply);
        }
        ::close(fd);
        // Once connected there is no second attempt, whatever the outcome, so the request is not
        // repeated.
        return raised;
    }
    return false;
}

}  // namespace lumetra
