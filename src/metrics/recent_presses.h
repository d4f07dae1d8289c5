#pragma once
// The last few presses of a run, as three marks each (covered, agreed,
// hands off), with the number of each mark among them: pushing a press drops
// the oldest once the window is full. Constant time per press.
#include <cstddef>
#include <vector>

namespace zemri::metrics {

struct PressMarks {
    bool covered = false;   // a rule explained the press
    bool agreed = false;    // ... and agreed with the operator
    bool handsOff = false;  // the rules had set the actuator, and an active rule agreed
};

class RecentPresses {
public:
    explicit RecentPresses(int capacity);

    void Push(PressMarks marks);
    void Clear();

    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(ring_.size()); }
    int Covered() const { return covered_; }
    int Agreed() const { return agreed_; }
    int HandsOff() const { return handsOff_; }
    // Press i of those held, 0 the oldest.
    PressMarks At(int i) const;

private:
    void Count(PressMarks marks, int sign);

    std::vector<PressMarks> ring_;
    int oldest_ = 0;
    int count_ = 0;
    int covered_ = 0, agreed_ = 0, handsOff_ = 0;
};

}  // namespace zemri::metrics
