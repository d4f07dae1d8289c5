// The case loop: questions asked once a case, kept answers on a retry, the
// choice after a decision, and the end of the input.
#include "dialogue/consultation.h"

#include <gtest/gtest.h>

#include "common/names_reader.h"

namespace zemri::learner::dialogue {
namespace {

// Checks the case loop by typing a whole dialogue in at once and comparing the printed text
// character by character. The tests go through converse, which builds a fresh console and
// consultation, runs a small decision on them and returns what was printed. Typed input is not
// echoed, so prompts whose answers were accepted stand side by side on one line in the expected
// strings.
const Names& names() {
    static const Names n = parseNames(
        "yes, no.\n"
        "colour: red, green, blue.\n"
        "size: continuous.\n",
        "t.names");
    return n;
}

// A decision that asks colour, size and colour again, and prints what it
// was told.
std::string converse(const std::string& input) {
    Console console(input);
    Consultation consultation(names(), console);
    consultation.run([&] {
        const Answer& colour = consultation.answer(0);
        // The callback prints a mark in place of a tree; the input "?t" sets it off, after which
        // the question is put again.
        const Answer& size = consultation.answer(1, [&] { console.print("<tree>\n"); });
        // The second request for colour must print nothing: each expected dialogue shows one
        // colour question for a case.
        consultation.answer(0);
        console.print("\nDecision:\n\t" +
                      (colour.known ? describeAnswer(colour, names().attributes[0]) : "-") + " " +
                      (size.known ? describeAnswer(size, names().attributes[1]) : "-") + "\n");
    });
    console.flush();
    return console.output();
}

const char* const kRetry = "\nRetry, new case or quit [r,n,q]: ";
const char* const kSeparator = "\n-------------------------------------------\n\n";

TEST(Consultation, RetryKeepsAnswersNewCaseClearsThem) {
    // On the retry the empty line keeps red while "5 - 6" replaces 4. After "n" the brackets are
    // gone, and empty lines leave both answers unknown, printed as "-".
    EXPECT_EQ(converse("red\n4\nr\n\n5 - 6\nn\n\n\nq\n"),
              std::string("\ncolour: size: \nDecision:\n\tred 4\n") + kRetry + kSeparator +
                  "colour [ red ]: size [ 4 ]: \nDecision:\n\tred 5 - 6\n" + kRetry + kSeparator +
                  "colour: size: \nDecision:\n\t- -\n" + kRetry);
}

TEST(Consultation, MistakesPutTheQuestionAgain) {
    // A refused colour leaves the kept red on offer, but after the refused "abc" the size prompt
    // no longer offers 4.
    EXPECT_EQ(converse("red\n4\nr\npurple\nred, blue\nblue\nabc\n?t\n7\nx\nrr\nq\n"),
              std::string("\ncolour: size: \nDecision:\n\tred 4\n") + kRetry + kSeparator +
                  "colour [ red ]: \tPermissible values are red, green, blue\n"
                  "colour [ red ]: Probability values must sum to 1\n"
                  "colour [ red ]: size [ 4 ]: Must be a continuous value or range\n"
                  "size: <tree>\nsize: \nDecision:\n\tblue 7\n" +
                  kRetry + "Please enter 'r', 'n' or 'q'" + kRetry +
                  "Please enter 'r', 'n' or 'q'" + kRetry);
}

TEST(Consultation, UnknownAnswersAreForgotten) {
    EXPECT_EQ(converse("green\n? not sure\nr\n?\n\nq\n"),
              std::string("\ncolour: size: \nDecision:\n\tgreen -\n") + kRetry + kSeparator +
                  "colour [ green ]: size: \nDecision:\n\t- -\n" + kRetry);
}

TEST(Consultation, EndOfInputEndsTheDialogue) {
    // Wherever the input stops, the dialogue ends (with a line end) instead
    // of waiting for "q".
    const std::string full = "red\n4\nx\nr\nblue\n\nn\ngreen\n";
    // The bound is inclusive, so the cuts run from no input to the full text and also fall in the
    // middle of lines.
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const std::string out = converse(full.substr(0, cut));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n') << cut;
    }
    EXPECT_EQ(converse(""), "\ncolour: \n");
    // The "4" has no line end and still counts as an answer; the closing line end is added when
    // the choice finds no input.
    EXPECT_EQ(converse("red\n4"),
              std::string("\ncolour: size: \nDecision:\n\tred 4\n") + kRetry + "\n");
}

TEST(Consultation, CrLfAnswersRead) {
    EXPECT_EQ(converse("red\r\n4\r\nq\r\n"),
              std::string("\ncolour: size: \nDecision:\n\tred 4\n") + kRetry);
}

}  // namespace
}  // namespace zemri::learner::dialogue
