/*
 * Runs a callback on a separately allocated stack. runOnLargeStack packs the function and its
 * argument into a Call, tries runSwitched where switching is compiled in, then runOnThread, and at
 * last calls the function directly. The two helpers return true only once the function has run, so
 * it runs exactly once whichever way succeeds.
 */
#include "common/large_stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

// AddressSanitizer cannot follow a context switch: sanitized builds take a
// thread instead.
#if defined(__SANITIZE_ADDRESS__)
#define ZEMRI_SWITCH_STACKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEMRI_SWITCH_STACKS 0
#endif
#endif
#ifndef ZEMRI_SWITCH_STACKS
#define ZEMRI_SWITCH_STACKS 1
#endif

namespace zemri::learner {

namespace {

struct Call {
    void (*fn)(void*);
    void* arg;
};

void* onThread(void* call) {
    Call& c = *static_cast<Call*>(call);
    c.fn(c.arg);
    return nullptr;
}

bool runOnThread(std::size_t bytes, Call& call) {
    pthread_attr_t attr;
    pthread_t thread;
    if (pthread_attr_init(&attr) != 0) return false;
    const bool started = pthread_attr_setstacksize(&attr, bytes) == 0 &&
                         pthread_create(&thread, &attr, onThread, &call) == 0;
    pthread_attr_destroy(&attr);
    // The join also keeps call valid: it lives in the caller's frame, and the thread reads it
    // through a pointer.
    if (started) pthread_join(thread, nullptr);
    return started;
}

#if ZEMRI_SWITCH_STACKS
// makecontext passes only ints: the call waits here.
Call* pending = nullptr;
// These and pending are shared by all calls, so one switched call must finish before another
// begins.
ucontext_t caller, worker;

void enter() { pending->fn(pending->arg); }

bool runSwitched(std::size_t bytes, Call& call) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* stack = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) return false;
    // The lowest page stays unmapped for access: an overflow faults there.
    if (mprotect(stack, page, PROT_NONE) != 0 || getcontext(&worker) != 0) {
        munmap(stack, bytes);
        return false;
    }
    worker.uc_stack.ss_sp = stack;
    worker.uc_stack.ss_size = bytes;
    // When enter returns, uc_link resumes caller, which continues just after the swapcontext
    // below.
    worker.uc_link = &caller;
    pending = &call;
    makecontext(&worker, enter, 0);
    // A failed swapcontext returns -1 without having run fn, so the fallback does not run it a
    // second time.
    const bool switched = swapcontext(&caller, &worker) == 0;
    pending = nullptr;
    munmap(stack, bytes);
    return switched;
}
#endif

}  // namespace

void runOnLargeStack(std::size_t bytes, void (*fn)(void*), void* arg) {
    Call call{fn, arg};
#if ZEMRI_SWITCH_STACKS
    if (runSwitched(bytes, call)) return;
#endif
    if (runOnThread(bytes, call)) return;
    fn(arg);
}

}  // namespace zemri::learner
