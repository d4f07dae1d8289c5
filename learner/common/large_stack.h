// Runs a function on a large stack of its own: the learner programs recurse
// once per tree level, and trees on continuous attributes can be thousands
// of levels deep. The stack is reserved, not committed (only the pages
// touched are ever backed), and entered by a context switch on the same
// thread, which costs far less at start-up than creating a thread.
#pragma once

#include <cstddef>

namespace zemri::learner {

// Calls fn(arg) on a stack of `bytes` and returns when it returns; fn must
// not let an exception escape. Falls back to a thread with that stack, and
// then to the caller's own stack, when the system refuses either.
void runOnLargeStack(std::size_t bytes, void (*fn)(void*), void* arg);

}  // namespace zemri::learner
