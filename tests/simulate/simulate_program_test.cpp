// zemri-simulate as the users run it: options, usage, exit status, messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "simulate/simulate_options.h"

namespace zemri::simulate {
namespace {

// Starts the built program through the shell and compares its exit status and its exact output
// with what a user should see. RunShell does the running and RunProgram adds the program's path
// and merges the two output streams, while the fixture gives each test a folder of its own for
// policy files. Further tests make the output fail, on a full device, a closed pipe or a reader
// that leaves early, and expect a message and status 1 where the status can be seen. The last test
// needs no program and calls ParseSimulateOptions directly.
struct Result {
    int status;
    std::string out;
};

// Runs a shell command line; gives its exit status and what it wrote to the pipe.
Result RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, which waits for the shell; closing sooner
    // would cut the command off from its reader.
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    const int status = pclose(pipe);
    // The status is the shell's, so for a pipeline or a list it is that of the last command; -1
    // means the shell itself did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the program through the shell with its standard error on standard output.
Result RunProgram(const std::string& arguments) {
    // The arguments go in as they are, so callers quote paths themselves, as Write already does.
    return RunShell(std::string("'") + ZEMRI_SIMULATE_PROGRAM + "' " + arguments + " 2>&1");
}

class SimulateProgramTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemri-sim-XXXXXX").string();
        // mkdtemp replaces the X letters in place, so pattern holds the real name afterwards; dir
        // is set only once the folder exists, so TearDown never gets the bare pattern.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // any program reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
        return "'" + (dir / name).string() + "'";
    }
};

TEST_F(SimulateProgramTest, WritesTheEventFileAndRejectsBadInput) {
    const std::string policy = Write("p.txt", "Sensor_1=A -> B_\n-> A_\n");
    const std::string options = "--presses 3 --seed 4 --noise 0.5 --clicks-per-press 2 ";
    const Result ok = RunProgram(options + policy);
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(ok.out.rfind("Atuador;A_\r\n", 0), 0u);
    // The last press line is 12 bytes long with its CR LF, so a distance of 12 from its start to
    // the end means nothing follows it.
    EXPECT_EQ(ok.out.size() - ok.out.rfind("Atuador;Ex\r\n"), 12u);
    EXPECT_EQ(RunProgram(options + policy).out, ok.out) << "the same seed, the same file";

    const std::string bad = Write("bad.txt", "Sensor_1=A -> B_\nSensor_1=Q -> C_\n-> A_\n");
    const Result badPolicy = RunProgram(bad);
    EXPECT_EQ(badPolicy.status, 1);
    // Standard error is merged into the output, so an exact match also shows that no event was
    // written before the policy was rejected.
    EXPECT_EQ(badPolicy.out,
              "zemri-simulate: " + (dir / "bad.txt").string() + ":2: Sensor_1 has no value 'Q'\n");
    const Result missing = RunProgram("'" + (dir / "none.txt").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
    const Result badThen = RunProgram("--drift-at 2 --then " + bad + " " + policy);
    EXPECT_EQ(badThen.status, 1) << "the second policy is read too";

    // Linux lets a folder be opened for reading and fails only the read, so the program has to
    // notice that too instead of taking the folder for an empty policy.
    const Result folder = RunProgram("'" + dir.string() + "'");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "zemri-simulate: cannot read " + dir.string() + "\n");

    const Result help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, kUsage);
}

TEST_F(SimulateProgramTest, AnEventFileThatCannotBeWrittenFails) {
    const std::string policy = Write("p.txt", "-> A_\n");
    const std::string fifo = (dir / "gone").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string program = std::string("'") + ZEMRI_SIMULATE_PROGRAM + "' ";
    // Standard output on a full device, then on a pipe whose only reader has
    // closed it (the fifo opened both ways, then a writer, then the reader closed).
    const std::string fullDevice = " 2>&1 >/dev/full";
    const std::string closedPipe = " 2>&1 >&4";
    // Opening the fifo both ways does not block, and it gives the writer on descriptor 4 the
    // reader it needs to open. Closing 3 then leaves no reader, so a write raises SIGPIPE, and the
    // expected status 1 with a message requires the program to outlive it.
    const std::string openClosedPipe = "exec 3<>'" + fifo + "' 4>'" + fifo + "' 3<&-; ";
    const std::string kLost = "zemri-simulate: cannot write the event file\n";
    struct Case {
        std::string command;
        std::string message;
    } cases[] = {
        {program + policy + fullDevice, kLost},
        {openClosedPipe + program + policy + closedPipe, kLost},
        {program + "--help" + fullDevice, "zemri-simulate: cannot write the usage\n"},
        {openClosedPipe + program + "--help" + closedPipe,
         "zemri-simulate: cannot write the usage\n"},
    };
    for (const Case& c : cases) {
        const Result result = RunShell(c.command);
        EXPECT_EQ(result.status, 1) << c.command;
        EXPECT_EQ(result.out, c.message) << c.command;
    }
}

// The event file is written as it is made: the largest run the options
// allow starts at once in little memory, and stops as soon as its reader
// goes away.
TEST_F(SimulateProgramTest, ALongRunIsWrittenAsItIsMade) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature and GCC defines __SANITIZE_ADDRESS__; this name lets the one
// condition below cover both.
#define ZEMRI_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZEMRI_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const std::string policy = Write("p.txt", "Sensor_1=A -> B_\n-> A_\n");
    const std::string errors = (dir / "errors.txt").string();
    // The limit is in KiB, about 390 MiB, while the run asks for up to 100 billion sensor clicks,
    // far too many to hold. head takes 12 bytes, exactly the first line with its CR LF, and
    // leaves. Errors go to a file that cat prints once the pipeline has ended, so the two parts
    // come in a fixed order; the status would be cat's and is not checked.
    const Result result = RunShell("ulimit -v 400000; '" + std::string(ZEMRI_SIMULATE_PROGRAM) +
                                   "' --presses 100000000 --clicks-per-press 1000 " + policy +
                                   " 2>'" + errors + "' | head -c 12; cat '" + errors + "'");
    EXPECT_EQ(result.out, "Atuador;A_\r\nzemri-simulate: cannot write the event file\n");
}

TEST(SimulateOptionsTest, BadOptionsAreUsageErrors) {
    // Besides malformed and out of range values, the rows cover a missing or second policy file, a
    // reversed click range, a repeated option, an option without its value, and --drift-at and
    // --then each given without the other.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a", "b"},
        {"--presses", "0", "p"},
        {"--presses", "ten", "p"},
        {"--presses", "5x", "p"},
        {"--noise", "1.5", "p"},
        {"--noise", "-0.1", "p"},
        {"--noise", "abc", "p"},
        {"--clicks-per-press", "3-1", "p"},
        {"--clicks-per-press", "-", "p"},
        {"--seed", "-1", "p"},
        {"--drift-at", "10", "p"},
        {"--then", "q", "p"},
        {"--presses", "5", "--presses", "6", "p"},
        {"--presses"},
        {"--bogus", "p"},
    };
    for (const auto& args : cases) {
        const ParseResult result = ParseSimulateOptions(args);
        EXPECT_TRUE(std::holds_alternative<UsageError>(result)) << ::testing::PrintToString(args);
    }
    // Takes values at the edge of what is allowed: a range starting at 0 clicks, a fraction
    // without its leading zero and seed 0.
    const auto good = ParseSimulateOptions({"--clicks-per-press", "0-2", "--noise", ".25",
                                            "--drift-at", "5", "--then", "q", "--seed", "0", "p"});
    // Fatal, because std::get below would throw if the result held a UsageError.
    ASSERT_TRUE(std::holds_alternative<SimulateOptions>(good));
    const auto& options = std::get<SimulateOptions>(good);
    EXPECT_EQ(options.plan.clicksMin, 0);
    EXPECT_EQ(options.plan.clicksMax, 2);
    EXPECT_DOUBLE_EQ(options.plan.noise, 0.25);
    EXPECT_EQ(options.thenFile, "q");
    EXPECT_EQ(options.policyFile, "p");
}

}  // namespace
}  // namespace zemri::simulate
