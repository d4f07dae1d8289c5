#pragma once
// A TForm1 at its start state working in a scratch folder, with the file
// panel's helpers: files written and read as raw bytes, and the load and save
// commands run the way the window runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "form/form1.h"
#include "learning/program_launcher.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/rule_output.h"
#include "support/scratch_dir.h"

namespace zemri::testing {

// Stands in for the learner programs: the rule generator prints a prepared
// output, the learner prints nothing; every command line is kept.
class StubLauncher : public ProgramLauncher {
public:
    std::string ruleOutput;
    std::vector<std::string> calls;

    std::optional<std::string> Run(const std::string& commandLine, const std::string&) override {
        calls.push_back(commandLine);
        if (commandLine.rfind("c4.5rules", 0) == 0) return ruleOutput;
        return std::string();
    }
};

class FilesTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    FakeHost host;
    StubLauncher launcher;
    TForm1 form{host};

    void SetUp() override { form.SetProgramLauncher(launcher); }

    void Click(const std::string& group, const std::string& value) {
        const int g = form.plant.FindGroup(group);
        ASSERT_GE(g, 0) << group;
        const int v = form.plant.FindValue(g, value);
        ASSERT_GE(v, 0) << value;
        form.RunOperatorAction([&] { form.SelectValue(g, v); });
    }
    void Press() {
        form.RunOperatorAction([&] { form.Button1Click(); });
    }

    // "Log", then "Carregar arquivo Excel" with the open dialog answering file.
    bool Load(const std::string& file) {
        form.Log1Click();
        host.openAnswers.push_back(file);
        return form.RunOperatorAction([&] { form.Button4Click(); });
    }
    // "Log", then "Salvar eventos" with the save dialog answering file.
    bool Save(const std::string& file) {
        form.Log1Click();
        host.saveAnswers.push_back(file);
        return form.RunOperatorAction([&] { form.Button5Click(); });
    }
    static std::vector<std::string> Lines(const TextList& list) { return list.Lines(); }
};

}  // namespace zemri::testing
