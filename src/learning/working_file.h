#pragma once
// One of the learner's working files ("quarto.names", "quarto.data"): after
// every save it holds the list's lines, each followed by CR LF, exactly as if
// the whole list had been written anew, but a save costs only what changed.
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
    // its bytes differ from those last written or the file is gone or has
    // another size; otherwise left alone.
    void SaveWhenChanged(const TextList& list);

    // What the saves cost so far.
    long long WholeWrites() const { return wholeWrites_; }
    long long Appends() const { return appends_; }

private:
    // Which file the path names now, and its size.
    struct Identity {
        bool exists = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = -1;
        long long modified = 0;  // nanoseconds
    };
    Identity OnDisk() const;
    // The path still names the file last written, of the size and time
    // written: the working folder did not change and nobody replaced, cut or
    // (as far as the clock's grain shows) rewrote the file.
    bool StillAsWritten() const;
    // Records the file just written.
    void Written();
    // Writes text (the lines of list, each ended by CR LF) as the whole file.
    void WriteWhole(const Text& text);

    std::string path_;
    bool known_ = false;  // the file holds what the last save wrote
    Identity file_;
    const TextList* list_ = nullptr;
    unsigned long long revision_ = 0;
    int lines_ = 0;
    long long bytes_ = 0;
    Text written_;  // SaveWhenChanged: the bytes last written
    long long wholeWrites_ = 0;
    long long appends_ = 0;
};

}  // namespace zemri
