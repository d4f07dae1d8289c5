#pragma once
// A RunObserver that tells each event on to every observer attached to it,
// in the order of attaching. The window's logic object hands one of these to
// its subsystems, so each of them tells a single observer. Depends on nothing
// but the events.
#include <algorithm>
#include <string_view>
#include <vector>

#include "events/run_observer.h"

namespace zemri {

class RunObserverFanOut final : public RunObserver {
public:
    // An observer stays attached until removed and must outlive that.
    void Add(RunObserver& observer) { observers_.push_back(&observer); }
    void Remove(RunObserver& observer) {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                         observers_.end());
    }

    void RunReset() override {
        for (RunObserver* o : observers_) o->RunReset();
    }
    void ActuatorChanged(ActuatorSetter by) override {
        for (RunObserver* o : observers_) o->ActuatorChanged(by);
    }
    void RuleCounted(std::string_view body, RuleListKind list, bool agreed) override {
        for (RunObserver* o : observers_) o->RuleCounted(body, list, agreed);
    }
    void RuleCreated(std::string_view body) override {
        for (RunObserver* o : observers_) o->RuleCreated(body);
    }
    void RulePromoted(std::string_view body) override {
        for (RunObserver* o : observers_) o->RulePromoted(body);
    }
    void RuleDemoted(std::string_view body) override {
        for (RunObserver* o : observers_) o->RuleDemoted(body);
    }
    void RuleDiscarded(std::string_view body, RuleListKind from) override {
        for (RunObserver* o : observers_) o->RuleDiscarded(body, from);
    }
    void PressDone(const PressSummary& press) override {
        for (RunObserver* o : observers_) o->PressDone(press);
    }

private:
    std::vector<RunObserver*> observers_;
};

}  // namespace zemri
