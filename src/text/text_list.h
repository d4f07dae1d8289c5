#pragma once
// An ordered list of text lines. Every list the window holds is one: the event
// sequence (list kind) and the multi-line views (view kind), which differ only
// in how they answer a position past the end.
//
// Lines live in a gap buffer: appending, and a run of inserts or deletes that
// moves steadily through the list (as every pass over a rule list does), cost
// constant time per line whatever the list's length, where a plain vector
// would move every later line at each delete and make an aging pass over a
// long list quadratic. Rewriting a line in place costs constant time too.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace zemri {

class ByteOutput;

class TextList {
public:
    enum class Kind {
        List,  // reading past the end fails with "List index out of bounds (i)"
        View,  // reading past the end gives the empty text; the operator may type
    };

    explicit TextList(Kind kind = Kind::View) : kind_(kind) {}

    Kind kind() const { return kind_; }
    int Count() const { return static_cast<int>(Size()); }

    // Line i; past the end: the empty text (view) or a failure (list).
    const Text& Get(int i) const;
    void Add(const Text& s);
    // s becomes line i, 0 <= i <= Count(); a view ignores i > Count().
    void Insert(int i, const Text& s);
    // Removes line i; a view ignores i >= Count().
    void Delete(int i);
    // Delete(i) followed by Insert(i, s), in constant time.
    void Replace(int i, const Text& s);
    void Clear();

    // Writes every line followed by CR LF into a file of this name, by way of
    // a temporary file beside it that replaces the file only once it is
    // complete and flushed: when writing fails, an earlier file of this name
    // is left as it was. Throws PlatformError "Cannot create file <path>" or
    // "Cannot write file <path>".
    void SaveToFile(const std::string& path) const;
    // The same lines written straight into the file, created or emptied
    // first: for the learner's working files, rewritten at every press.
    void SaveToFileInPlace(const std::string& path) const;
    // Every line from first on followed by CR LF; false as soon as a write
    // fails.
    bool WriteTo(ByteOutput& out, int first = 0) const;

    // The view's whole text: every line followed by CR LF, except a last line
    // left open by AppendText.
    Text GetText() const;
    // Replaces the whole content by text split at each CR LF; a line break at
    // the very end does not open a further line.
    void SetText(std::string_view text);
    // Adds text at the very end of the view's text, as if the view's text were
    // read, the piece added and the result written back: a piece that does
    // not begin with a line break continues a last line left open.
    void AppendText(std::string_view piece);

    std::vector<Text> Lines() const;

    // For a display that mirrors the list: the lowest position changed other
    // than by appending since the last MarkSynced(), or INT_MAX when lines
    // were only appended.
    int ChangedFrom() const { return changedFrom_; }
    void MarkSynced() { changedFrom_ = INT_MAX; }
    // Counts every change other than a line added at the end: a file that
    // mirrors the list and was written at the same count may take just the
    // lines added since.
    unsigned long long Revision() const { return revision_; }

private:
    size_t Size() const { return buf_.size() - (gapEnd_ - gapBegin_); }
    Text& At(size_t i) { return i < gapBegin_ ? buf_[i] : buf_[i + (gapEnd_ - gapBegin_)]; }
    const Text& At(size_t i) const {
        return i < gapBegin_ ? buf_[i] : buf_[i + (gapEnd_ - gapBegin_)];
    }
    void MoveGap(size_t pos);
    void Grow();
    void InsertAt(size_t pos, Text s);
    void EraseAt(size_t pos);
    void Changed(size_t pos) {
        ++revision_;
        if (static_cast<long long>(pos) < changedFrom_) changedFrom_ = static_cast<int>(pos);
    }
    [[noreturn]] void OutOfBounds(int i) const;

    Kind kind_;
    std::vector<Text> buf_;
    size_t gapBegin_ = 0;
    size_t gapEnd_ = 0;
    bool lastOpen_ = false;
    int changedFrom_ = INT_MAX;
    unsigned long long revision_ = 0;
};

}  // namespace zemri
