/*
 * Turns lost standard output into exit status 1.
 */
#include "common/output_status.h"

#include <csignal>
#include <cstdio>

namespace zemri::learner {

void failWritesToClosedPipes() { std::signal(SIGPIPE, SIG_IGN); }

int finishOutput(const char* program, int status) {
    // ferror catches an earlier failed write that a successful flush would not reveal.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "%s: cannot write standard output\n", program);
    return 1;
}

}  // namespace zemri::learner
