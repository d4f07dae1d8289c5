// Any bytes as a .names file: a Names value or an InputError, nothing else.
#include <cstdint>
#include <string_view>

#include "common/input_error.h"
#include "common/names_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        zemri::learner::Names names = zemri::learner::parseNames(text, "fuzz.names");
        if (names.classes.empty() || names.attributes.empty()) __builtin_trap();
    } catch (const zemri::learner::InputError&) {}
    return 0;
}
