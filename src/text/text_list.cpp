#include "text/text_list.h"

#include "text/byte_output.h"
#include "text/file_saving.h"
#include "text/platform_error.h"

namespace zemri {

namespace {
const Text kEmpty;
}

void TextList::OutOfBounds(int i) const {
    throw PlatformError("List index out of bounds (" + IntToText(i) + ")");
}

const Text& TextList::Get(int i) const {
    if (i < 0 || i >= Count()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return kEmpty;
    }
    return lines_[static_cast<size_t>(i)];
}

void TextList::Add(const Text& s) {
    lastOpen_ = false;
    lines_.push_back(s);
}

void TextList::Insert(int i, const Text& s) {
    if (i < 0 || i > Count()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return;
    }
    if (i == Count()) {
        Add(s);
        return;
    }
    Changed(static_cast<size_t>(i));
    lines_.insert(lines_.begin() + i, s);
}

void TextList::Delete(int i) {
    if (i < 0 || i >= Count()) {
        if (kind_ == Kind::List) OutOfBounds(i);
        return;
    }
    if (i + 1 == Count()) lastOpen_ = false;
    Changed(static_cast<size_t>(i));
    lines_.erase(lines_.begin() + i);
}

void TextList::Replace(int i, const Text& s) {
    if (i < 0 || i >= Count()) {
        // Deleting past the end changes nothing; inserting at the end appends.
        Insert(i, s);
        return;
    }
    if (i + 1 == Count()) lastOpen_ = false;
    Changed(static_cast<size_t>(i));
    lines_[static_cast<size_t>(i)] = s;
}

void TextList::Clear() {
    lines_.clear();
    lastOpen_ = false;
    changedFrom_ = 0;
}

bool TextList::WriteTo(ByteOutput& out) const {
    for (const Text& line : lines_)
        if (!out.Write(line.data(), line.size()) || !out.Write("\r\n", 2)) return false;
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
    for (size_t k = 0; k < lines_.size(); ++k) {
        text += lines_[k];
        if (!(lastOpen_ && k + 1 == lines_.size())) text += "\r\n";
    }
    return text;
}

void TextList::SetText(std::string_view text) {
    Clear();
    AppendText(text);
}

void TextList::AppendText(std::string_view piece) {
    size_t at = 0;
    while (at < piece.size()) {
        const size_t end = piece.find("\r\n", at);
        const std::string_view line =
            piece.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (lastOpen_) {
            Changed(lines_.size() - 1);
            lines_.back().append(line);
        } else {
            lines_.emplace_back(line);
        }
        if (end == std::string_view::npos) {
            lastOpen_ = true;
            return;
        }
        lastOpen_ = false;
        at = end + 2;
    }
}

}  // namespace zemri
