// zemri-sweep [OPTIONS] EVENTFILE...: replays event files under every
// combination of settings with zemri-batch and writes one table.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "batch/program_folder.h"
#include "sweep/stray_children.h"
#include "sweep/sweep_options.h"
#include "sweep/sweep_run.h"

int main(int argc, char** argv) {
    using namespace zemri::sweep;
    // A reader that goes away makes the write fail, as a full device does.
    std::signal(SIGPIPE, SIG_IGN);
    // Where the platform allows, what a batch tool that had to be killed
    // leaves behind becomes the sweep's child, and the sweep ends it.
    BecomeSubreaper();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseSweepOptions(args);
    if (const auto status = zemri::cli::AnswerHelpOrRefusal(parsed, "zemri-sweep", kUsage))
        return *status;
    SweepContext context;
    context.programFolder = zemri::batch::ProgramFolder();
    std::error_code error;
    context.sweepProgram = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) context.sweepProgram = argv[0];
    context.errorsIsTerminal = isatty(2) == 1;
    return RunSweep(std::get<SweepOptions>(parsed), context, std::cout, std::cerr);
}
