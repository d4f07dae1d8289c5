/*
 * Runs the question-and-answer loop around a decision supplied by the caller. Two vectors indexed
 * by attribute carry the state: answers_ holds what was said, and asked_ tells whether it has been
 * confirmed in this case. A retry clears only asked_, so the old answers come back as defaults in
 * brackets, while a new case clears both. The end of input travels as an exception, which unwinds
 * from any depth of the decision up to run().
 */
#include "dialogue/consultation.h"

namespace zemri::learner::dialogue {

namespace {

std::string trimmed(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const std::size_t end = line.find_last_not_of(" \t");
    return line.substr(start, end - start + 1);
}

}  // namespace

std::string Consultation::readLine() {
    std::string line;
    if (!console_.readLine(line)) throw EndOfInput{};
    return line;
}

void Consultation::run(const std::function<void()>& decide) {
    try {
        for (bool first = true;; first = false) {
            console_.print(first ? "\n" : "\n-------------------------------------------\n\n");
            // The questions are put again in every round, but answers_ is left as it is, so after
            // \"r\" an empty line keeps the earlier answer.
            asked_.assign(asked_.size(), false);
            decide();
            // Repeats only the prompt; the two breaks below leave this loop and lead to the next
            // round of the outer one.
            for (;;) {
                console_.print("\nRetry, new case or quit [r,n,q]: ");
                const std::string choice = trimmed(readLine());
                if (choice == "q") return;
                if (choice == "r") break;
                if (choice == "n") {
                    // Without this the new case would offer the previous case's answers as
                    // defaults.
                    answers_.assign(answers_.size(), Answer{});
                    break;
                }
                console_.print("Please enter 'r', 'n' or 'q'");
            }
        }
    } catch (const EndOfInput&) {
        // The input ended before "q": the dialogue is over.
        console_.print("\n");
        console_.flush();
    }
}

// Returns a reference into answers_, so a later round may change what it refers to. A caller that
// needs the value beyond its own decision must copy it.
const Answer& Consultation::answer(int att, const std::function<void()>& showTree) {
    Answer& answer = answers_[static_cast<std::size_t>(att)];
    if (asked_[static_cast<std::size_t>(att)]) return answer;
    const Attribute& a = names_.attributes[static_cast<std::size_t>(att)];
    for (;;) {
        console_.print(a.name);
        if (answer.known) console_.print(" [ " + describeAnswer(answer, a) + " ]");
        console_.print(": ");
        switch (readAnswer(readLine(), a, answer)) {
            // An empty line settles the question too. If nothing was answered before, the
            // attribute counts as unknown.
            case Reply::Keep:
            case Reply::Value:
                asked_[static_cast<std::size_t>(att)] = true;
                return answer;
            case Reply::Unknown:
                // Drops an earlier answer, so that a retry does not show it in brackets again.
                // Being unknown is also an answer, and the question is not repeated in this case.
                answer = Answer{};
                asked_[static_cast<std::size_t>(att)] = true;
                return answer;
            // The break leaves only the switch, so the loop asks the same question again.
            case Reply::ShowTree:
                if (showTree) showTree();
                break;
            case Reply::BadName: {
                std::string list;
                for (const std::string& v : a.values) list += (list.empty() ? "" : ", ") + v;
                console_.print("\tPermissible values are " + list + "\n");
                break;
            }
            case Reply::BadSum:
                console_.print("Probability values must sum to 1\n");
                break;
            case Reply::BadProbability:
                console_.print("Probability values must be numbers from 0 to 1\n");
                break;
            case Reply::BadNumber:
                // The question is put again without the old answer.
                answer = Answer{};
                console_.print("Must be a continuous value or range\n");
                break;
        }
    }
}

}  // namespace zemri::learner::dialogue
