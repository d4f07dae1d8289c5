#pragma once
// Writing a whole file so that a failure cannot cost the earlier file of that
// name: the bytes go to a temporary file beside it, which is flushed to the
// disk and renamed over the target only when every write succeeded.
#include <functional>
#include <string>

#include "text/byte_output.h"

namespace zemri {

// write fills the file and returns false when one of its writes failed.
// Throws PlatformError "Cannot create file <path>" when no file can be made
// there, "Cannot write file <path>" when writing, flushing or the final rename
// fails; the temporary file is then removed and the target left untouched.
//
// A target that exists but is no regular file (a device, a pipe) is written
// in place, since it cannot be replaced by renaming, and so is an existing
// file in a folder where no new file may be made. A symbolic link is
// followed: the file it names is replaced, the link stays.
void SaveFileReplacing(const std::string& path, const std::function<bool(ByteOutput&)>& write);

// Creates (or empties) the file and writes it in place; the same failures.
void SaveFileInPlace(const std::string& path, const std::function<bool(ByteOutput&)>& write);

}  // namespace zemri
