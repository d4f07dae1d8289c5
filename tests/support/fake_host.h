#pragma once
// A FormHost for tests: dialogs answer from queues, message boxes are kept.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "form/form_host.h"

namespace zemri::testing {

class FakeHost : public FormHost {
public:
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<std::string> saveExtensions;  // default extension at each save dialog
    std::vector<std::string> messages;        // "title|text"
    int repaints = 0;

    std::optional<std::string> OpenFileDialog() override {
        if (openAnswers.empty()) return std::nullopt;
        auto answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> SaveFileDialog(const std::string& defaultExt) override {
        saveExtensions.push_back(defaultExt);
        if (saveAnswers.empty()) return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "|" + text);
    }
    void ProcessMessages() override { ++repaints; }
};

}  // namespace zemri::testing
