// zemri-batch [OPTIONS] EVENTFILE: replays an event file as the file panel's
// load command does, without a window.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/batch_run.h"
#include "batch/program_folder.h"
#include "batch/stop_signals.h"

int main(int argc, char** argv) {
    using namespace zemri::batch;
    std::ios::sync_with_stdio(false);
    // A closed pipe on standard output is a failed write to report, not a
    // signal that ends the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseBatchOptions(args);
    if (std::holds_alternative<HelpWanted>(parsed)) {
        std::cout << kUsage << std::flush;
        return std::cout ? 0 : 1;
    }
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        std::cerr << "zemri-batch: " << usage->message << "\n" << kUsage;
        return 2;
    }
    try {
        CatchStopSignals();
        return RunBatch(std::get<BatchOptions>(parsed), ProgramFolder(), std::cout, std::cerr,
                        nullptr, StopSignal);
    } catch (const std::exception& failure) {
        // Only running out of memory gets here; every platform failure is
        // reported by the run itself.
        std::cerr << "Zemri+: " << failure.what() << "\n";
        return 1;
    }
}
