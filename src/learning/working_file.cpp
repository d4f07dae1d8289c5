#include "learning/working_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "text/byte_output.h"
#include "text/file_saving.h"

namespace zemri {

namespace {

// Passes the bytes on and counts them.
class CountingOutput : public ByteOutput {
public:
    explicit CountingOutput(ByteOutput& out) : out_(out) {}
    bool Write(const char* data, size_t size) override {
        if (!out_.Write(data, size)) return false;
        count += static_cast<long long>(size);
        return true;
    }
    long long count = 0;

private:
    ByteOutput& out_;
};

// Collects the bytes in a text.
class TextOutput : public ByteOutput {
public:
    bool Write(const char* data, size_t size) override {
        text.append(data, size);
        return true;
    }
    Text text;
};

// Whether the regular file at path holds exactly text.
bool FileHolds(const std::string& path, const Text& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                static_cast<size_t>(info.st_size) == text.size();
    Text read(text.size() + 1, '\0');
    size_t got = 0;
    while (same) {
        const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
        if (got == read.size()) break;
    }
    ::close(fd);
    return same && got == text.size() && read.compare(0, got, text) == 0;
}

}  // namespace

WorkingFile::Identity WorkingFile::OnDisk() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return {true, static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

bool WorkingFile::StillAsWritten() const {
    const Identity now = OnDisk();
    return known_ && now.exists && now.device == file_.device && now.inode == file_.inode &&
           now.size == bytes_ && now.modified == file_.modified;
}

void WorkingFile::Written() {
    file_ = OnDisk();
    known_ = file_.exists && file_.size == bytes_;
}

void WorkingFile::SaveGrowing(const TextList& list) {
    const bool onlyGrew = list_ == &list && revision_ == list.Revision() &&
                          lines_ <= list.Count() && StillAsWritten();
    // Until this save ends well, the file's content is not known.
    known_ = false;
    long long added = 0;
    bool appended = false;
    if (onlyGrew) {
        appended = AppendToFileOfSize(path_, bytes_, [&](ByteOutput& out) {
            CountingOutput counted(out);
            const bool ok = list.WriteTo(counted, lines_);
            added = counted.count;
            return ok;
        });
    }
    if (appended) {
        ++appends_;
        bytes_ += added;
    } else {
        long long whole = 0;
        SaveFileInPlace(path_, [&](ByteOutput& out) {
            CountingOutput counted(out);
            const bool ok = list.WriteTo(counted);
            whole = counted.count;
            return ok;
        });
        ++wholeWrites_;
        bytes_ = whole;
    }
    list_ = &list;
    revision_ = list.Revision();
    lines_ = list.Count();
    Written();
}

void WorkingFile::SaveWhenChanged(const TextList& list) {
    TextOutput out;
    list.WriteTo(out);
    // The names file is small: reading it back is cheaper than a truncating
    // write, which waits for the disk.
    if (out.text == written_ && FileHolds(path_, out.text)) return;
    WriteWhole(out.text);
}

void WorkingFile::WriteWhole(const Text& text) {
    known_ = false;
    list_ = nullptr;
    SaveFileInPlace(path_, [&](ByteOutput& out) { return out.Write(text.data(), text.size()); });
    ++wholeWrites_;
    written_ = text;
    bytes_ = static_cast<long long>(text.size());
    Written();
}

}  // namespace zemri
