#pragma once
// A FormHost for tests: dialogs answer from queues, message boxes and the
// question before closing are kept.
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
    std::vector<std::string> openTitles;      // title of each open dialog
    std::vector<std::string> saveTitles;      // title of each save dialog
    std::vector<std::string> messages;        // "title|text"
    std::deque<CloseAnswer> closeAnswers;     // Cancel once they run out
    std::vector<std::string> closeQuestions;  // "title|text"
    int repaints = 0;

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override {
        openTitles.push_back(request.title);
        if (openAnswers.empty()) return std::nullopt;
        auto answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override {
        saveExtensions.push_back(request.defaultExt);
        saveTitles.push_back(request.title);
        if (saveAnswers.empty()) return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "|" + text);
    }
    CloseAnswer AskBeforeClose(const std::string& title, const std::string& text) override {
        closeQuestions.push_back(title + "|" + text);
        if (closeAnswers.empty()) return CloseAnswer::Cancel;
        const CloseAnswer answer = closeAnswers.front();
        closeAnswers.pop_front();
        return answer;
    }
    void ProcessMessages() override { ++repaints; }

    // Replays: followed when followReplays is set; each report is kept, and
    // the replay is ended after stopReplayAfter events when that is >= 0.
    bool followReplays = false;
    long long stopReplayAfter = -1;
    std::vector<ReplayProgress> replayReports;
    int actionsEnded = 0;

    bool FollowsReplays() const override { return followReplays; }
    bool ReplayGoesOn(const ReplayProgress& progress) override {
        replayReports.push_back(progress);
        return stopReplayAfter < 0 || progress.eventsRead < stopReplayAfter;
    }
    // Asked to stop from outside once mustStopAfterEvents events were
    // replayed, when that is >= 0 (followed or not).
    long long mustStopAfterEvents = -1;
    long long eventsReplayed = 0;
    bool ReplayMustStop() override {
        ++eventsReplayed;
        return mustStopAfterEvents >= 0 && eventsReplayed >= mustStopAfterEvents;
    }
    void ActionEnded() override { ++actionsEnded; }
};

}  // namespace zemri::testing
