#pragma once
// Somewhere bytes are written to: a file being saved, or in tests an output
// that fails on purpose.
#include <cstddef>

namespace zemri {

class ByteOutput {
public:
    virtual ~ByteOutput() = default;
    // Writes all size bytes; false when they could not all be written.
    virtual bool Write(const char* data, size_t size) = 0;
};

}  // namespace zemri
