// Running an outside program and capturing its output into a view.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(LearningTest, OutputInSeveralPiecesIsCapturedWhole) {
    // More than 2,400 bytes, in pieces with pauses between them.
    ScratchDir::WriteScript(
        programs / "pieces",
        "i=0\n"
        "while [ $i -lt 40 ]; do\n"
        "  printf 'line %03d of a long output, padded to be long enough..........\\n' $i\n"
        "  if [ $((i % 10)) -eq 9 ]; then sleep 0.2; fi\n"
        "  i=$((i + 1))\n"
        "done\n"
        "printf 'last line without a break'\n");
    form.RunDosInMemo("pieces", form.Memo5);
    ASSERT_EQ(form.Memo5.Count(), 41);
    EXPECT_EQ(form.Memo5.Get(0), "line 000 of a long output, padded to be long enough..........");
    EXPECT_EQ(form.Memo5.Get(39), "line 039 of a long output, padded to be long enough..........");
    EXPECT_EQ(form.Memo5.Get(40), "last line without a break");
    // The view is repainted once for the run, not once for each piece.
    EXPECT_EQ(host.repaints, 1);
}

TEST_F(LearningTest, LineEndsNulBytesAndStandardError) {
    ScratchDir::WriteScript(programs / "mixed",
                            "printf 'a\\nb\\r\\nc\\000d\\n'\n"
                            "echo 'to the error stream' >&2\n"
                            "printf '\\r\\n\\n'\n");
    form.RunDosInMemo("mixed", form.Memo1);
    // LF and CR LF both end a line, and the NUL between c and d is dropped. The final CR LF and LF
    // give two empty lines, with no further one after the last break, and the error text does not
    // appear.
    EXPECT_EQ(Lines(form.Memo1), (Strings{"a", "b", "cd", "", ""}));
}

TEST_F(LearningTest, StandardInputIsTheNullDevice) {
    // cat copies its input until the end, which the null device reports at once; with an input
    // that stayed open, "done" would not be reached.
    ScratchDir::WriteScript(programs / "reader", "cat\necho done\n");
    form.RunDosInMemo("reader", form.Memo1);
    EXPECT_EQ(Lines(form.Memo1), Strings{"done"});
}

TEST_F(LearningTest, TheViewIsNotEmptiedAndPiecesJoin) {
    ScratchDir::WriteScript(programs / "tail", "printf 'more'\n");
    form.Memo1.Add("kept");
    form.RunDosInMemo("tail", form.Memo1);
    form.RunDosInMemo("tail", form.Memo1);
    // "kept" is a finished line, so the first run starts a new one. That run prints no line break,
    // so its line stays open and the second run continues it.
    EXPECT_EQ(Lines(form.Memo1), (Strings{"kept", "moremore"}));
}

TEST_F(LearningTest, ProgramWithoutOutputAndMissingProgram) {
    // The exit status 3 is not treated as a failure: the test expects no message, as for a missing
    // program and for an empty command line.
    ScratchDir::WriteScript(programs / "silent", "exit 3\n");
    form.Memo1.Add("before");
    form.RunDosInMemo("silent", form.Memo1);
    form.RunDosInMemo("no-such-program -f quarto", form.Memo1);
    form.RunDosInMemo("", form.Memo1);
    EXPECT_EQ(Lines(form.Memo1), Strings{"before"});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LearningTest, ExeNamesFindTheProgramWithoutTheSuffix) {
    ScratchDir::WriteScript(programs / "learner", "echo \"plain $*\"\n");
    ScratchDir::WriteScript(programs / "exact.exe", "echo exact\n");
    // No file is called learner.exe, so the name without the suffix is used, while exact.exe
    // exists and is taken as it stands. The two blanks before quarto separate arguments without
    // making an empty one, which "$*" would show as a second blank.
    form.RunDosInMemo("learner.exe -f  quarto", form.Memo1);
    form.RunDosInMemo("exact.exe", form.Memo1);
    EXPECT_EQ(Lines(form.Memo1), (Strings{"plain -f quarto", "exact"}));
}

TEST_F(LearningTest, ProgramInTheWorkingDirectoryIsNotRun) {
    ScratchDir::WriteScript(scratch.path() / "dropped", "echo ran > ran.txt\necho ran\n");
    const char* oldPath = std::getenv("PATH");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = oldPath ? oldPath : "";
    // Empty entries and "." in PATH both conventionally mean the working directory, so this tries
    // each way of reaching the script there.
    setenv("PATH", (std::string("::.:") + saved).c_str(), 1);
    form.RunDosInMemo("dropped", form.Memo1);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(form.Memo1.Count(), 0);
    // The file would betray a run whose output had been lost.
    EXPECT_FALSE(std::filesystem::exists("ran.txt"));
}

TEST_F(LearningTest, ProgramFolderComesBeforePath) {
    const auto pathDir = scratch.path() / "onpath";
    ScratchDir::WriteScript(pathDir / "tool", "echo from path\n");
    ScratchDir::WriteScript(pathDir / "other", "echo other from path\n");
    ScratchDir::WriteScript(programs / "tool", "echo from the program folder\n");
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    // tool lies in both folders and other only in this one, so one run shows the order and the
    // other that PATH is still searched.
    setenv("PATH", (pathDir.string() + ":" + saved).c_str(), 1);
    form.RunDosInMemo("tool", form.Memo1);
    form.RunDosInMemo("other", form.Memo1);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(Lines(form.Memo1), (Strings{"from the program folder", "other from path"}));
}

}  // namespace
}  // namespace zemri::testing
