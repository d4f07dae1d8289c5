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

namespace zemri::testing {

// A fresh folder, made the working directory for the life of the object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemri-files-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines joined, each followed by CR LF, as the system writes its files.
inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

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

// A rule generator's output in its layout: each rule a list of conditions
// ("Sensor_1 = A") and its class.
inline std::string RuleOutput(
    const std::vector<std::pair<std::vector<std::string>, std::string>>& rules) {
    std::string out = "Read 20 cases (6 attributes) from quarto\n\nFinal rules from tree 0:\n\n";
    int number = 1;
    for (const auto& [conditions, cls] : rules) {
        out += "Rule " + std::to_string(number++) + ":\n";
        for (const auto& condition : conditions) out += "    \t" + condition + "\n";
        out += "\t->  class " + cls + "  [70.7%]\n\n";
    }
    return out + "Default class: A_\n";
}

class FilesTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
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
    void Press() { form.RunOperatorAction([&] { form.Button1Click(); }); }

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
