#pragma once
// A TForm1 whose working directory is a scratch folder and whose program
// folder holds stand-in learner programs written by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form1.h"
#include "support/fake_host.h"
#include "support/rule_output.h"
#include "support/scratch_dir.h"

namespace zemri::testing {

class LearningTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::filesystem::path programs = scratch.path() / "programs";
    FakeHost host;
    TForm1 form{host, programs.string()};

    // The stand-in learner: prints a line and records its call in calls.log.
    void InstallLearner() {
        ScratchDir::WriteScript(programs / "c4.5",
                                "echo \"c4.5 $*\" >> calls.log\n"
                                "echo \"Read $(wc -l < quarto.data) cases\"\n");
    }
    // The stand-in rule generator: prints the given output verbatim.
    void InstallRuleGenerator(const std::string& output) {
        std::filesystem::create_directories(programs);
        std::ofstream(programs / "rules.txt", std::ios::binary) << output;
        ScratchDir::WriteScript(programs / "c4.5rules",
                                "echo \"c4.5rules $*\" >> calls.log\n"
                                "cat \"$(dirname \"$0\")/rules.txt\"\n");
    }
    void Set(const std::string& group, const std::string& value) {
        const int g = form.plant.FindGroup(group);
        form.plant.Select(g, form.plant.FindValue(g, value));
    }
    bool Press() {
        return form.RunOperatorAction([&] { form.Button1Click(); });
    }
    std::string Calls() const { return ScratchDir::Read(scratch.path() / "calls.log"); }
    static std::vector<std::string> Lines(const TextList& list) { return list.Lines(); }
};

}  // namespace zemri::testing
