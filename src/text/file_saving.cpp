#include "text/file_saving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "text/platform_error.h"

namespace zemri {

namespace {

// A file descriptor written through a buffer, so that a list of short lines
// costs a few large writes.
class DescriptorOutput : public ByteOutput {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

    bool Write(const char* data, size_t size) override {
        if (failed_) return false;
        if (buffer_.size() + size > kBufferSize && !Flush()) return false;
        if (size >= kBufferSize) return WriteAll(data, size);
        buffer_.insert(buffer_.end(), data, data + size);
        return true;
    }
    bool Flush() {
        if (failed_) return false;
        const bool ok = WriteAll(buffer_.data(), buffer_.size());
        buffer_.clear();
        return ok;
    }

private:
    static constexpr size_t kBufferSize = 65536;

    bool WriteAll(const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed_ = true;
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    int fd_;
    bool failed_ = false;
    std::vector<char> buffer_;
};

// Runs write into fd and flushes; closes fd in every case. True when all of
// it reached the file (and, with sync, the disk).
bool FillAndClose(int fd, const std::function<bool(ByteOutput&)>& write, bool sync) {
    DescriptorOutput out(fd);
    bool ok = write(out) && out.Flush();
    if (ok && sync && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

mode_t CreationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void SaveFileInPlace(const std::string& path, const std::function<bool(ByteOutput&)>& write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw PlatformError("Cannot create file " + path);
    if (!FillAndClose(fd, write, false)) throw PlatformError("Cannot write file " + path);
}

void SaveFileReplacing(const std::string& path, const std::function<bool(ByteOutput&)>& write) {
    std::string target = path;
    struct stat info {};
    bool exists = ::lstat(path.c_str(), &info) == 0;
    if (exists && S_ISLNK(info.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {  // a dangling link: written as it stands
            SaveFileInPlace(path, write);
            return;
        }
        target = resolved;
        std::free(resolved);
        exists = ::lstat(target.c_str(), &info) == 0;
    }
    if ((exists && !S_ISREG(info.st_mode)) || target.empty() || target.back() == '/') {
        SaveFileInPlace(path, write);
        return;
    }

    const size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + base + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder that takes no new files may still hold a file that can be
        // rewritten: it is written in place, as it could be before.
        if (exists && (errno == EACCES || errno == EPERM)) {
            SaveFileInPlace(path, write);
            return;
        }
        throw PlatformError("Cannot create file " + path);
    }
    if (exists) {
        // The new file takes the place of the old one with its permissions
        // and, where allowed, its owner (otherwise the saver owns it).
        const int owned = ::fchown(fd, info.st_uid, info.st_gid);
        static_cast<void>(owned);
        ::fchmod(fd, info.st_mode & 07777);
    } else {
        ::fchmod(fd, CreationMode());
    }
    if (!FillAndClose(fd, write, true) || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw PlatformError("Cannot write file " + path);
    }
}

}  // namespace zemri
