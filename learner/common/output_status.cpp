#include "common/output_status.h"

#include <cstdio>

namespace zemri::learner {

int finishOutput(const char* program, int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "%s: cannot write standard output\n", program);
    return 1;
}

}  // namespace zemri::learner
