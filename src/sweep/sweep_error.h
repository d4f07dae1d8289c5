#pragma once
// A failure of the sweep itself (not of one of its runs): a file it cannot
// read or write, a table that does not fit. It carries the message shown.
#include <stdexcept>
#include <string>

namespace zemri::sweep {

class SweepError : public std::runtime_error {
public:
    explicit SweepError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zemri::sweep
