/*
 * Keeps the marks in a ring beside running totals, so no total needs a walk over the ring.
 */
#include "metrics/recent_presses.h"

namespace zemri::metrics {

// A capacity of at least 1 keeps the modulo operations from dividing by zero.
RecentPresses::RecentPresses(int capacity)
    : ring_(static_cast<std::size_t>(capacity > 0 ? capacity : 1)) {}

void RecentPresses::Count(PressMarks marks, int sign) {
    covered_ += marks.covered ? sign : 0;
    agreed_ += marks.agreed ? sign : 0;
    handsOff_ += marks.handsOff ? sign : 0;
}

void RecentPresses::Push(PressMarks marks) {
    const int capacity = Capacity();
    if (count_ == capacity) {
        // The oldest marks must leave the totals before their slot is overwritten.
        Count(ring_[static_cast<std::size_t>(oldest_)], -1);
        ring_[static_cast<std::size_t>(oldest_)] = marks;
        oldest_ = (oldest_ + 1) % capacity;
    } else {
        ring_[static_cast<std::size_t>((oldest_ + count_) % capacity)] = marks;
        ++count_;
    }
    Count(marks, +1);
}

void RecentPresses::Clear() {
    oldest_ = count_ = 0;
    covered_ = agreed_ = handsOff_ = 0;
}

// Expects i below Count(); with capacity 3 and oldest_ 2, press 1 is in slot 0.
PressMarks RecentPresses::At(int i) const {
    return ring_[static_cast<std::size_t>((oldest_ + i) % Capacity())];
}

}  // namespace zemri::metrics
