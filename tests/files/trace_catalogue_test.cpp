// The trace log of a replay: every line is one of the catalogued kinds, three
// fields split by ";" with one of them filled, and a run that learns,
// promotes, reinforces, ages and demotes writes every kind.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

// Kinds of trace line, each with the pattern of its whole line; where two
// match, the later, narrower one names the line.
const std::pair<const char*, const char*> kKinds[] = {
    {"snapshot stored", R"(([A-E], ){6}[A-C]_;;)"},
    {"embryonic rule rewritten",
     R"(;[* ](Sensor_[1-6]=[A-E], )*[A-C]_, ok -?[0-9]+, nok -?[0-9]+;)"},
    {"new embryonic rule", R"(;\*(Sensor_[1-6]=[A-E], )*[A-C]_, ok 0, nok 0;)"},
    {"active rule rewritten",
     R"(;;[* ](Sensor_[1-6]=[A-E], )*[A-C]_, ativ -?[0-9]+, exc -?[0-9]+)"},
    {"rule promoted", R"(;;\*(Sensor_[1-6]=[A-E], )*[A-C]_, ativ 0, exc 0)"},
};

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST_F(FilesTest, TraceLogOfAReplayHoldsEveryKindOfTraceLine) {
    launcher.ruleOutput =
        RuleOutput({{{"Sensor_1 = A"}, "C_"}, {{"Sensor_1 = B"}, "A_"}, {{"Sensor_2 = C"}, "B_"}});
    // Sensor_1 decides; every fifth press goes against it, so rules are
    // contradicted and demoted too.
    std::vector<std::string> lines;
    const char* const values = "ABC";
    for (int press = 0; press < 200; ++press) {
        lines.push_back(std::string("Sensor_1;") + values[(press * 7) % 3]);
        lines.push_back(std::string("Sensor_2;") + values[(press * 5 / 3) % 3]);
        const char s1 = values[(press * 7) % 3];
        std::string actuator = s1 == 'A' ? "C_" : s1 == 'B' ? "A_" : "B_";
        if (press % 5 == 4) actuator = actuator == "A_" ? "C_" : "A_";
        lines.push_back("Atuador;" + actuator);
        lines.push_back("Atuador;Ex");
    }
    WriteBytes("run.csv", CrLf(lines));
    form.Edit1 = "6";
    form.CheckBox1 = true;
    form.CheckBox7 = false;
    host.saveAnswers = {"run.log"};
    ASSERT_TRUE(Load("run.csv")) << host.messages.front();
    ASSERT_GT(form.ActiveDiscarded, 0) << "the run demotes rules";

    std::vector<std::pair<const char*, std::regex>> kinds;
    for (const auto& [name, pattern] : kKinds) kinds.emplace_back(name, std::regex(pattern));
    std::map<std::string, int> seen;
    for (const std::string& line : SplitCrLf(ReadBytes("run.log"))) {
        const char* kind = nullptr;
        for (const auto& [name, pattern] : kinds)
            if (std::regex_match(line, pattern)) kind = name;
        ASSERT_NE(kind, nullptr) << "not a catalogued trace line: " << line;
        ++seen[kind];
    }
    for (const auto& [name, pattern] : kKinds) EXPECT_GT(seen[name], 0) << name;
}

}  // namespace
}  // namespace zemri::testing
