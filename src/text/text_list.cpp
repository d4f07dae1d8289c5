/*
 * Stores lines in a gap buffer: buf_ holds them in order around an unused stretch from gapBegin_
 * up to gapEnd_, which is moved to the place of an edit, so edits close together move few lines.
 * InsertAt and EraseAt do this for indexes already checked by their callers; a bad index throws
 * for Kind::List and is otherwise passed over. lastOpen_ records that the last line has had no
 * line end yet, which AppendText and GetText depend on.
 */
#include "text/text_list.h"

#include "text/byte_output.h"
#include "text/file_saving.h"
#include "text/platform_error.h"

namespace zemri {

namespace {
// Get returns a reference, so its empty answer must be an object that outlives the call.
const Text kEmpty;
}

void TextList::OutOfBounds(int i) const {
    throw PlatformError("List index out of bounds (" + IntToText(i) + ")");
}

void TextList::MoveGap(size_t pos) {
    // An empty gap moves for free. Moving it line by line would assign each
    // line onto itself, which empties it.
    if (gapBegin_ == gapEnd_) {
        gapBegin_ = gapEnd_ = pos;
        return;
    }
    if (pos < gapBegin_) {
        const size_t n = gapBegin_ - pos;
        // From the top down, because source and target can overlap: with a gap of one entry at 3
        // and pos 0, entry 2 moves to 3, then 1 to 2, then 0 to 1.
        for (size_t k = 1; k <= n; ++k) buf_[gapEnd_ - k] = std::move(buf_[gapBegin_ - k]);
        gapBegin_ -= n;
        gapEnd_ -= n;
    } else if (pos > gapBegin_) {
        const size_t n = pos - gapBegin_;
        for (size_t k = 0; k < n; ++k) buf_[gapBegin_ + k] = std::move(buf_[gapEnd_ + k]);
        gapBegin_ += n;
        gapEnd_ += n;
    }
}

// The gap stays where it is and takes all the new room: 16 full entries with gapBegin_ at 5 become
// 32, the last 11 lines move to the end, and gapEnd_ becomes 21.
void TextList::Grow() {
    const size_t size = Size();
    const size_t capacity = buf_.size() < 8 ? 16 : buf_.size() * 2;
    std::vector<Text> grown(capacity);
    for (size_t k = 0; k < gapBegin_; ++k) grown[k] = std::move(buf_[k]);
    const size_t after = size - gapBegin_;
    for (size_t k = 0; k < after; ++k) grown[capacity - after + k] = std::move(buf_[gapEnd_ + k]);
    buf_ = std::move(grown);
    gapEnd_ = capacity - after;
}

// s is a copy, so a line of this very list can be passed although Grow and MoveGap move the
// original.
void TextList::InsertAt(size_t pos, Text s) {
    if (gapBegin_ == gapEnd_) Grow();
    MoveGap(pos);
    buf_[gapBegin_++] = std::move(s);
}

void TextList::EraseAt(size_t pos) {
    MoveGap(pos);
    // Swapping with an empty text gives up the line's memory now, not when the entry is next
    // filled; the entry then joins the gap.
    Text().swap(buf_[gapEnd_]);
    ++gapEnd_;
}

const Text& TextList::Get(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= Size()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return kEmpty;
    }
    return At(static_cast<size_t>(i));
}

void TextList::Add(const Text& s) {
    lastOpen_ = false;
    InsertAt(Size(), s);
}

void TextList::Insert(int i, const Text& s) {
    if (i < 0 || static_cast<size_t>(i) > Size()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return;
    }
    if (static_cast<size_t>(i) == Size()) {
        Add(s);
        return;
    }
    Changed(static_cast<size_t>(i));
    InsertAt(static_cast<size_t>(i), s);
}

void TextList::Delete(int i) {
    if (i < 0 || static_cast<size_t>(i) >= Size()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return;
    }
    // Decided before the erase, while Size() still counts the line. The line before it was ended,
    // so the new last line is not open.
    if (static_cast<size_t>(i) + 1 == Size()) lastOpen_ = false;
    Changed(static_cast<size_t>(i));
    EraseAt(static_cast<size_t>(i));
}

void TextList::Replace(int i, const Text& s) {
    if (i < 0 || static_cast<size_t>(i) >= Size()) {
        // Deleting past the end changes nothing; inserting at the end appends.
        Insert(i, s);
        return;
    }
    if (static_cast<size_t>(i) + 1 == Size()) lastOpen_ = false;
    Changed(static_cast<size_t>(i));
    At(static_cast<size_t>(i)) = s;
}

void TextList::Clear() {
    buf_.clear();
    gapBegin_ = gapEnd_ = 0;
    lastOpen_ = false;
    changedFrom_ = 0;
    ++revision_;
}

// Ends the last line even when it is open, unlike GetText. A negative first counts as 0.
bool TextList::WriteTo(ByteOutput& out, int first) const {
    for (size_t k = first > 0 ? static_cast<size_t>(first) : 0; k < Size(); ++k) {
        const Text& line = At(k);
        if (!out.Write(line.data(), line.size()) || !out.Write("\r\n", 2)) return false;
    }
    return true;
}

void TextList::SaveToFile(const std::string& path) const {
    SaveFileReplacing(path, [this](ByteOutput& out) { return WriteTo(out); });
}

void TextList::SaveToFileInPlace(const std::string& path) const {
    SaveFileInPlace(path, [this](ByteOutput& out) { return WriteTo(out); });
}

Text TextList::GetText() const {
    Text text;
    for (size_t k = 0; k < Size(); ++k) {
        text += At(k);
        if (!(lastOpen_ && k + 1 == Size())) text += "\r\n";
    }
    return text;
}

void TextList::SetText(std::string_view text) {
    Clear();
    AppendText(text);
}

// The piece ab, then a piece of c, a line end and d, give the lines abc and d, with d left open
// for the next piece. A line end that closes a piece adds no empty line after it.
void TextList::AppendText(std::string_view piece) {
    size_t at = 0;
    while (at < piece.size()) {
        const size_t end = piece.find("\r\n", at);
        const std::string_view line =
            piece.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (lastOpen_) {
            Changed(Size() - 1);
            At(Size() - 1).append(line);
        } else {
            InsertAt(Size(), Text(line));
        }
        if (end == std::string_view::npos) {
            lastOpen_ = true;
            return;
        }
        lastOpen_ = false;
        at = end + 2;
    }
}

std::vector<Text> TextList::Lines() const {
    std::vector<Text> lines;
    lines.reserve(Size());
    for (size_t k = 0; k < Size(); ++k) lines.push_back(At(k));
    return lines;
}

}  // namespace zemri
