/*
 * Keeps a file on disk equal to a list while writing as little as possible. Each save compares the
 * file's present identity with the one recorded after the last save: a match allows appending the
 * new lines or skipping the write, and anything else leads to a whole write. The record is
 * distrusted before a whole write begins, so a save that throws makes the next one write
 * everything.
 */
#include "learning/working_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "text/byte_output.h"
#include "text/file_saving.h"
#include "text/platform_error.h"

namespace zemri {

namespace {

// Collects the bytes in a text.
class TextOutput : public ByteOutput {
public:
    bool Write(const char* data, size_t size) override {
        text.append(data, size);
        return true;
    }
    Text text;
};

// One write may take fewer bytes than asked: if 6 of 10 are taken, the loop goes on with the
// remaining 4. A signal's interruption is retried.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Anything but a regular file yields exists = false, which AsWritten never accepts.
WorkingFile::Identity WorkingFile::IdentityOf(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return {};
    return {true, static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

WorkingFile::Identity WorkingFile::OnDisk() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return {};
    return IdentityOf(info);
}

bool WorkingFile::AsWritten(const Identity& now) const {
    return known_ && now.exists && now.device == file_.device && now.inode == file_.inode &&
           now.size == file_.size && now.modified == file_.modified;
}

bool WorkingFile::Append(const TextList& list) {
    // The file the path names now, opened before it is looked at, so that
    // what is checked is what gets written.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // Without O_CREAT a missing file fails here, and SaveGrowing then writes the whole list.
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !AsWritten(IdentityOf(info))) {
        ::close(fd);
        return false;
    }
    TextOutput added;
    list.WriteTo(added, lines_);
    bool ok = WriteAll(fd, added.text.data(), added.text.size());
    // What the file is now, for the next save.
    ok = ok && ::fstat(fd, &info) == 0;
    if (::close(fd) != 0) ok = false;
    // Throws instead of returning false, because false promises that nothing was written.
    if (!ok) throw PlatformError("Cannot write file " + path_);
    file_ = IdentityOf(info);
    return true;
}

void WorkingFile::SaveGrowing(const TextList& list) {
    bool appended = false;
    // A list unchanged since the last save passes too: Append then adds zero bytes and still
    // counts as an append.
    if (known_ && list_ == &list && revision_ == list.Revision() && lines_ <= list.Count()) {
        try {
            appended = Append(list);
        } catch (...) {
            known_ = false;  // the file may hold part of the new lines
            throw;
        }
    }
    if (appended) {
        ++appends_;
    } else {
        known_ = false;
        SaveFileInPlace(path_, [&](ByteOutput& out) { return list.WriteTo(out); });
        ++wholeWrites_;
        file_ = OnDisk();
        known_ = file_.exists;
    }
    list_ = &list;
    revision_ = list.Revision();
    lines_ = list.Count();
}

void WorkingFile::SaveWhenChanged(const TextList& list) {
    TextOutput out;
    list.WriteTo(out);
    if (out.text == written_ && AsWritten(OnDisk())) return;
    known_ = false;
    // Makes the next SaveGrowing write whole, since the file no longer stems from its list.
    list_ = nullptr;
    SaveFileInPlace(path_,
                    [&](ByteOutput& o) { return o.Write(out.text.data(), out.text.size()); });
    ++wholeWrites_;
    written_ = std::move(out.text);
    file_ = OnDisk();
    known_ = file_.exists;
}

}  // namespace zemri
