// Any bytes as a saved tree: a tree that saves and reads back identically,
// or an InputError.
#include <cstdint>
#include <string_view>

#include "common/input_error.h"
#include "common/tree_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Names& names = fuzz::collectedNames();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Tree tree = parseTree(text, "fuzz.tree", names);
        std::string saved = formatTree(*tree, names);
        Tree back = parseTree(saved, "again.tree", names);
        if (!sameTree(*tree, *back) || formatTree(*back, names) != saved) __builtin_trap();
    } catch (const InputError&) {}
    return 0;
}
