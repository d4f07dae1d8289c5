#pragma once
#include <string>

namespace zemri::batch {

// The folder of the running executable, where the learner programs are looked
// for first; empty when it cannot be found out.
std::string ProgramFolder();

}  // namespace zemri::batch
