#pragma once
// One of the learner's working files ("quarto.names", "quarto.data"): after
// every save it holds the list's lines, each followed by CR LF, exactly as if
// the whole list had been written anew, but a save costs only what changed.
#include <sys/stat.h>

#include <string>

#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class WorkingFile {
public:
    explicit WorkingFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // For a list that mostly grows (the event store): when the file still
    // holds what this list had at the last save and the list only had lines
    // added since, those lines are appended; otherwise the list is written
    // whole. Throws PlatformError as TextList::SaveToFileInPlace does.
    void SaveGrowing(const TextList& list);
    // For a list rebuilt at every save (the names file): written whole when
    // its bytes differ from those last written or the file is no longer the
    // one written (gone, replaced, cut, rewritten); otherwise left alone, at
    // the cost of one look at the file.
    void SaveWhenChanged(const TextList& list);

    // What the saves cost so far.
    long long WholeWrites() const { return wholeWrites_; }
    long long Appends() const { return appends_; }

private:
    // Which file the path names, its size and when it was last written.
    struct Identity {
        bool exists = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = -1;
        long long modified = 0;  // nanoseconds
    };
    static Identity IdentityOf(const struct stat& info);
    Identity OnDisk() const;
    // Whether now is the file last written, of the size and time written:
    // the working folder did not change and nobody replaced, cut or (as far
    // as the clock's grain shows) rewrote the file.
    bool AsWritten(const Identity& now) const;
    // Appends the lines added since the last save to the file as written;
    // false, with nothing written, when the file is no longer that.
    bool Append(const TextList& list);

    std::string path_;
    bool known_ = false;  // file_ is what the last save left
    Identity file_;
    const TextList* list_ = nullptr;   // SaveGrowing: the list last written,
    unsigned long long revision_ = 0;  // at this revision,
    int lines_ = 0;                    // with this many lines
    Text written_;                     // SaveWhenChanged: the bytes last written
    long long wholeWrites_ = 0;
    long long appends_ = 0;
};

}  // namespace zemri
