#include "files/event_file_reader.h"

#include <sys/stat.h>

#include <cstring>

#include "text/platform_error.h"

namespace zemri {

namespace {
constexpr char kEndOfFile = 26;
}

EventFileReader::EventFileReader(const std::string& name)
    : name_(name), file_(std::fopen(name.c_str(), "rb"), &std::fclose) {
    // A folder opens as a stream on this platform, but is no file to read.
    struct stat info {};
    if (!file_ || fstat(fileno(file_.get()), &info) != 0 || S_ISDIR(info.st_mode))
        throw PlatformError("Cannot open file " + name);
}

bool EventFileReader::Refill() {
    at_ = 0;
    size_ = std::fread(buffer_, 1, sizeof buffer_, file_.get());
    if (size_ > 0) return true;
    if (std::ferror(file_.get())) throw PlatformError("Cannot read file " + name_);
    return false;
}

bool EventFileReader::NextLine(Text& line) {
    line.clear();
    if (ended_) return false;
    bool started = false;  // a line exists once a byte of it has been read
    for (;;) {
        if (at_ == size_ && !Refill()) {
            ended_ = true;
            return started;
        }
        // Copy the plain run up to the next byte that needs a decision.
        const char* from = buffer_ + at_;
        const char* const end = buffer_ + size_;
        const char* stop = from;
        while (stop != end && *stop != '\n' && *stop != '\r' && *stop != kEndOfFile) ++stop;
        if (stop != from) {
            started = true;
            line.append(from, static_cast<size_t>(stop - from));
        }
        at_ = static_cast<size_t>(stop - buffer_);
        if (stop == end) continue;
        const char c = *stop;
        ++at_;
        if (c == kEndOfFile) {
            ended_ = true;
            return started;
        }
        started = true;
        if (c == '\n') return true;
        // A carriage return is dropped from the line.
    }
}

long long EventFileReader::CountLines(const std::string& name) {
    EventFileReader file(name);
    long long lines = 0;
    bool open = false;  // bytes after the last line feed
    while (file.Refill()) {
        const char* at = file.buffer_;
        const char* const end = file.buffer_ + file.size_;
        const char* stop = static_cast<const char*>(std::memchr(at, kEndOfFile, file.size_));
        const char* const last = stop ? stop : end;
        while (at != last) {
            const char* feed =
                static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(last - at)));
            if (!feed) {
                open = true;
                break;
            }
            ++lines;
            open = false;
            at = feed + 1;
        }
        if (stop) break;
    }
    return lines + (open ? 1 : 0);
}

}  // namespace zemri
