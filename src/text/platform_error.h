#pragma once
// The one failure type of the system: a platform operation (an integer
// conversion, a read past the end of a list, a file that cannot be created or
// opened) failed. It carries the message text the operator is shown.
#include <stdexcept>
#include <string>

namespace zemri {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

// The text of the message box for a failure: a "." is appended when the last
// character sorts after "." in code order ("...value" gets one, "...(3)" not).
std::string MessageBoxText(const std::string& failure);

}  // namespace zemri
