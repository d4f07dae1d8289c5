#pragma once
// The whole state of the window's logic as files in a folder: one file per
// list, named after its component, and state.txt with the counters, the
// status line, the plant selection, the picture shown and the panels.
#include <string>

#include "form/form1.h"

namespace zemri::batch {

// Creates dir when missing. Throws PlatformError when a file cannot be written.
void WriteStateDump(const TForm1& form, const std::string& dir);

}  // namespace zemri::batch
