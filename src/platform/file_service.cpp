/*
 * Reads whole files into memory and replaces files through a temporary one. Failures of system
 * calls come back as a FileError built from errno, next to the content or in place of an empty
 * optional. A write first follows a symbolic link, then fills, flushes and closes the temporary
 * file before renaming it. That order matters: the rename comes last, so a failure before it
 * leaves the target untouched.
 */
#include "platform/file_service.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetra {

namespace {

FileError system_error(int number)
{
    return {number, std::strerror(number)};
}

// Closes the descriptor it holds on every exit.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        // A negative number means the open failed or close() has already run.
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own error (a write may only fail here).
    int close()
    {
        const int result = ::close(fd_);
        // Forgotten even when the close failed, so the destructor cannot close a number that may
        // by then belong to another file.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string folder_of(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // "out.txt" gives ".", "/out.txt" gives "/", and "/a/out.txt" gives "/a".
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A symbolic link is replaced at the file it points to, not turned into a file.
std::string resolved_target(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) == nullptr) return path;
    return buffer;
}

// Returns 0 or the errno value. A write may take fewer bytes than offered, so the view shrinks by
// what was taken and the rest is offered again.
int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

FileContent read_whole_file(const std::string& path)
{
    FileContent content;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        content.error = system_error(errno);
        return content;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        content.error = system_error(errno);
        return content;
    }
    // Opening a directory for reading succeeds, so it is turned down here.
    if (S_ISDIR(info.st_mode)) {
        content.error = system_error(EISDIR);
        return content;
    }
    // The size is a hint for the reservation; the loop reads to the end of the file, so one that
    // grows meanwhile is still read.
    if (info.st_size > 0) content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            content.error = system_error(errno);
            // No partial content is returned beside an error.
            content.bytes.clear();
            return content;
        }
        if (got == 0) break;
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

std::optional<FileError> write_file_atomically(const std::string& path, std::string_view bytes)
{
    if (path.empty()) return system_error(ENOENT);
    const std::string target = resolved_target(path);
    const std::string folder = folder_of(target);
    const std::string base = file_title_of(target);
    // A path ending in a slash, such as "docs/", has no title.
    if (base.empty()) return system_error(EISDIR);

    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && S_ISDIR(old.st_mode)) return system_error(EISDIR);

    // A name of our own beside the target, so the rename stays on one file system.
    std::random_device seed;
    std::mt19937 pick(seed());
    std::string temp;
    int fd_number = -1;
    // O_EXCL refuses a name that exists. That one error draws another number, up to 100 times;
    // others end the write before there is a file to remove.
    for (int attempt = 0; attempt < 100 && fd_number < 0; ++attempt) {
        temp = folder + "/." + base + "." + std::to_string(pick() % 1000000) + ".tmp";
        fd_number = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_number < 0 && errno != EEXIST) return system_error(errno);
    }
    if (fd_number < 0) return system_error(EEXIST);
    Descriptor fd(fd_number);

    // The number is passed by value, so the close and unlink here cannot overwrite the errno being
    // reported.
    auto fail = [&](int number) -> std::optional<FileError> {
        if (fd.get() >= 0) fd.close();
        ::unlink(temp.c_str());
        return system_error(number);
    };
    // The mode given to open is cut by the umask; fchmod is not, so the old file's permission bits
    // carry over.
    if (replaces) ::fchmod(fd.get(), old.st_mode & 07777);
    if (const int e = write_all(fd.get(), bytes)) return fail(e);
    // Must come before the rename, or the new name could reach the disk ahead of its bytes.
    if (::fdatasync(fd.get()) != 0) return fail(errno);
    if (const int e = fd.close()) return fail(e);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    return std::nullopt;
}

std::string file_title_of(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace lumetra
