// zemri-plot: its command line, a file of figures drawn as PNG and SVG with
// no display at all, the clear message for a file that is none, and a picture
// whose writes are cut short.
#include <gtest/gtest.h>

#include <cstdlib>

#include "batch/batch_fixture.h"
#include "support/file_size_limit.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

const std::string kFigures =
    "press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,agreement,"
    "hands_off,coverage_50,agreement_50,hands_off_50\n"
    "1,1,stored,A_,operator,1,0,1,0.0000,,0.0000,0.0000,,0.0000\n"
    "2,3,embryonic-agree,A_,operator,0,1,0,0.5000,1.0000,0.0000,0.5000,1.0000,0.0000\n"
    "3,6,active-agree,B_,rule,0,1,0,0.6667,1.0000,0.3333,0.6667,1.0000,0.3333\n";

// The width and height in a PNG's header.
std::pair<unsigned, unsigned> PngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&png](size_t at) {
        unsigned v = 0;
        for (size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(png[at + k]);
        return v;
    };
    return {word(16), word(20)};
}

class PlotTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        program = ZEMRI_PLOT_PROGRAM;
        // No display of any kind: the program picks its platform itself.
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};

TEST_F(PlotTest, DrawsTheFiguresAsPngAndSvgWithoutADisplay) {
    WriteBytes(Work("m.csv"), kFigures);
    Outcome outcome = Run({"m.csv", "run.png", "--title", "Regras \xC3\xA0 vista"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "") << "the platform's notes are not shown";
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(PngSize(ReadBytes(Work("run.png"))), (std::pair<unsigned, unsigned>{800, 450}));

    outcome = Run({"--size", "640x300", "m.csv", "run.png"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(PngSize(ReadBytes(Work("run.png"))), (std::pair<unsigned, unsigned>{640, 300}));

    outcome = Run({"m.csv", "run.svg", "--title", "operator-policy.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string svg = ReadBytes(Work("run.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("operator-policy.csv"), std::string::npos);
}

TEST_F(PlotTest, FiguresOfZemriBatchAreDrawn) {
    WriteBytes(Work("run.csv"), CrLf({"Atuador;Ex", "Sensor_1;A", "Atuador;Ex"}));
    program = ZEMRI_BATCH_PROGRAM;
    ASSERT_EQ(Run({"--no-report", "--metrics", "m.csv", "run.csv"}).status, 0);
    program = ZEMRI_PLOT_PROGRAM;
    const Outcome outcome = Run({"m.csv", "m.png"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
}

// A long run's figures are drawn: each series takes its points at once,
// not one by one with the whole line drawn again for each (which took
// hours for a million presses). The limit only stops a run that hangs.
TEST_F(PlotTest, TheFiguresOfALongRunAreDrawn) {
    std::string figures = kFigures.substr(0, kFigures.find('\n') + 1);
    for (int press = 1; press <= 200000; ++press)
        figures += std::to_string(press) + "," + std::to_string(3 * press) +
                   ",active-agree,A_,rule,2,3," + (press % 1000 == 0 ? "1" : "0") +
                   ",0.5000,1.0000,0.2500,0.5000,1.0000,0.2500\n";
    WriteBytes(Work("long.csv"), figures);
    program = "/usr/bin/timeout";
    const Outcome outcome = Run({"300", ZEMRI_PLOT_PROGRAM, "long.csv", "long.png"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(PngSize(ReadBytes(Work("long.png"))), (std::pair<unsigned, unsigned>{800, 450}));
}

TEST_F(PlotTest, AFileThatIsNoFileOfFiguresFailsWithItsMessage) {
    WriteBytes(Work("bad.csv"), "press,event\n1,2\n");
    WriteBytes(Work("m.csv"), kFigures);
    std::filesystem::create_directory(Work("figures"));
    const struct {
        const char* name;
        Strings args;
        const char* message;
    } cases[] = {
        {"missing", {"none.csv", "a.png"}, "zemri-plot: Cannot open file none.csv\n"},
        {"a folder",
         {"figures", "a.png"},
         "zemri-plot: Cannot open file figures: it is a folder\n"},
        {"no figures",
         {"bad.csv", "a.png"},
         "zemri-plot: bad.csv, line 1: not the header of per-press figures\n"},
        {"picture in no folder",
         {"m.csv", "none/a.png"},
         "zemri-plot: Cannot create file none/a.png\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(Work("a.png")));
    }
}

// The program's files may not grow past 4 KiB, so writing the picture fails
// part way as on a device that fills up: the failure is told, and the earlier
// picture of that name is left whole with no temporary file beside it.
TEST_F(PlotTest, APictureCutShortKeepsTheEarlierPicture) {
    WriteBytes(Work("m.csv"), kFigures);
    const std::string earlier = "the earlier picture\n";
    for (const char* name : {"run.png", "run.svg"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(Work("pictures"));
        std::filesystem::create_directories(Work("pictures"));
        const std::string picture = std::string("pictures/") + name;
        WriteBytes(Work(picture), earlier);
        const LimitedRun run = RunWithFileSizeLimit(4096, [&] {
            const Outcome outcome = Run({"m.csv", picture});
            return std::to_string(outcome.status) + "|" + outcome.err;
        });
        ASSERT_TRUE(run.returned) << run.answer;
        EXPECT_EQ(run.answer.substr(0, 2), "1|") << run.answer;
        EXPECT_NE(run.answer.find("zemri-plot: Cannot write file " + picture + "\n"),
                  std::string::npos)
            << run.answer;
        const std::string after = ReadBytes(Work(picture));
        EXPECT_TRUE(after == earlier) << "the picture now holds " << after.size() << " bytes";
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(Work("pictures")))
            entries.push_back(entry.path().filename().string());
        EXPECT_EQ(entries, Strings{name});

        // With room for it the same picture is drawn whole.
        const Outcome whole = Run({"m.csv", picture});
        EXPECT_EQ(whole.status, 0) << whole.err;
        EXPECT_GT(ReadBytes(Work(picture)).size(), 4096u) << "larger than the limit above";
    }
}

TEST_F(PlotTest, UsageErrorsExitWithStatus2) {
    for (const Strings& args :
         std::vector<Strings>{{},
                              {"m.csv"},
                              {"m.csv", "a.jpg"},
                              {"m.csv", "a.png", "b.png"},
                              {"--bogus"},
                              {"m.csv", "a.png", "--title"},
                              {"--size", "10x10", "m.csv", "a.png"},
                              {"--size", "800", "m.csv", "a.png"},
                              {"--title", "a", "--title", "b", "m.csv", "a.png"}}) {
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(outcome.err.find("usage: zemri-plot"), std::string::npos);
    }
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zemri-plot", 0), 0u);
}

TEST_F(PlotTest, AUsageThatCannotBeWrittenFails) {
    const std::string plot = "'" + program.string() + "' --help";
    program = "/bin/sh";
    // A full device, then a pipe whose only reader has closed it (a fifo
    // opened both ways, then a writer, then the reader closed).
    for (const std::string& command :
         {plot + " >/dev/full", "mkfifo gone && exec 3<>gone 4>gone 3<&- && " + plot + " >&4"}) {
        const Outcome outcome = Run({"-c", command});
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_EQ(outcome.err, "zemri-plot: cannot write the usage\n") << command;
        std::filesystem::remove(folder / "work" / "gone");
    }
}

}  // namespace
}  // namespace zemri::testing
