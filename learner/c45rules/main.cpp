// c4.5rules: production rules from a C4.5 decision tree.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "c45rules/options.h"
#include "c45rules/rule_program.h"
#include "common/input_error.h"
#include "common/output_status.h"
#include "dialogue/terminal_output.h"

namespace {

// Returns 0 for success or help and 1 for a failure caught here. Error messages go to stdout, in
// sequence with the normal output.
int run(int argc, char** argv) {
    using namespace zemri::learner;
    const char* const header =
        "\nZemri+ c4.5rules rule generator (C4.5 rule induction)\n"
        "------------------------------------------------------\n\n";
    rules::Options options;
    try {
        options = rules::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        // Printed here because a bad option returns before the normal header is reached; help is
        // shown without one.
        std::fputs(header, stdout);
        std::printf("ERROR: %s\n", e.what());
        std::fputs(rules::kUsageLine, stdout);
        return 1;
    }
    if (options.help) {
        std::fputs(rules::kHelpText, stdout);
        return 0;
    }
    std::fputs(header, stdout);
    std::fputs(rules::describeOptions(options).c_str(), stdout);
    try {
        rules::runRuleProgram(options, stdout);
    } catch (const InputError& e) {
        std::fflush(stdout);
        // The text of an InputError is printed as it stands, without the ERROR prefix.
        std::printf("%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to come before the
        // general one.
        std::printf("ERROR: out of memory\n");
        return 1;
    } catch (const std::exception& e) {
        std::printf("ERROR: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Both calls come before run because it writes output from the start. run is an argument of
    // finishOutput, so it has ended before finishOutput begins.
    zemri::learner::failWritesToClosedPipes();
    zemri::learner::dialogue::speakUtf8OnTerminal();
    return zemri::learner::finishOutput("c4.5rules", run(argc, argv));
}
