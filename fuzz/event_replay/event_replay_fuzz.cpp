// Any bytes as an event file: the load command replays them with the trace
// switch on and every report section chosen, a stand-in rule generator
// printing rules over the plant, then the events are saved and loaded once
// more. Nothing may crash or hang, and the saved file must load back to as
// many events as the first load gave.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "form/form1.h"
#include "learning/program_launcher.h"

namespace {

using namespace zemri;

class AnswerHost : public FormHost {
public:
    std::optional<std::string> open;
    std::optional<std::string> save;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return open; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return save; }
    void ShowMessage(const Text&, const Text&) override {}
};

class StandInLearner : public ProgramLauncher {
public:
    std::optional<std::string> Run(const std::string& commandLine, const std::string&) override {
        if (commandLine.rfind("c4.5rules", 0) != 0) return std::string();
        return "Rule 1:\n    \tSensor_1 = A\n\t->  class C_  [70.7%]\n\n"
               "Rule 2:\n    \tSensor_2 = B\n    \tSensor_6 = E\n\t->  class B_  [63.0%]\n\n"
               "Rule 3:\n    \tSensor_3 = C\n\t->  class A_  [63.0%]\n\n";
    }
};

std::string scratchFolder;
std::string startFolder;

}  // namespace

// The learning cycle writes its files into the working directory, so every
// input runs in a scratch folder; the fuzzer's own paths stay relative to the
// folder it was started in, and so do its crash files.
// The folder is made under TMPDIR (or /tmp) and removed when the run ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/zemri-fuzz-replay-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    scratchFolder = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    });
    char* here = getcwd(nullptr, 0);
    if (!here) std::abort();
    startFolder = here;
    std::free(here);

    bool prefixGiven = false;
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind("-artifact_prefix=", 0) == 0) prefixGiven = true;
    if (!prefixGiven) {
        static std::string prefix = "-artifact_prefix=" + startFolder + "/";
        static std::vector<char*> args;
        args.assign(*argv, *argv + *argc);
        args.push_back(prefix.data());
        args.push_back(nullptr);
        *argc += 1;
        *argv = args.data();
    }
    return 0;
}

namespace {

// Runs in the scratch folder for one input.
class InScratchFolder {
public:
    InScratchFolder() {
        if (chdir(scratchFolder.c_str()) != 0) std::abort();
    }
    ~InScratchFolder() {
        if (chdir(startFolder.c_str()) != 0) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const InScratchFolder scratch;
    if (std::FILE* file = std::fopen("input.csv", "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        std::abort();
    }

    AnswerHost host;
    StandInLearner learner;
    TForm1 form(host);
    form.SetProgramLauncher(learner);
    form.Edit1 = "3";
    form.Edit2 = "1";
    form.CheckBox1 = form.CheckBox2 = form.CheckBox3 = form.CheckBox4 = form.CheckBox5 = true;
    form.CheckBox6 = false;
    host.open = "input.csv";
    host.save = "output.txt";

    form.Log1Click();
    if (!form.RunOperatorAction([&] { form.Button4Click(); })) return 0;
    const int events = form.ListBox1.Count();

    host.save = "saved.csv";
    form.Log1Click();
    if (!form.RunOperatorAction([&] { form.Button5Click(); })) std::abort();
    if (form.Memo10.Count() != 0) std::abort();  // the report emptied it; the save put it back

    TForm1 again(host);
    again.SetProgramLauncher(learner);
    again.CheckBox7 = false;
    host.open = "saved.csv";
    again.Log1Click();
    again.RunOperatorAction([&] { again.Button4Click(); });
    if (again.ListBox1.Count() != events) std::abort();
    return 0;
}
