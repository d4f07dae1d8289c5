// Any bytes as a file of several saved trees (c4.5's unpruned-tree file
// after windowing): every tree saves and reads back identically, the file
// rewritten tree by tree reads back as the same trees, the one-tree reader
// gives the first; or an InputError.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_error.h"
#include "common/tree_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Names& names = fuzz::collectedNames();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::vector<Tree> trees = parseTrees(text, "fuzz.unpruned", names);
        if (trees.empty()) __builtin_trap();
        std::string saved;
        for (const Tree& t : trees) saved += formatTree(*t, names);
        std::vector<Tree> back = parseTrees(saved, "again.unpruned", names);
        if (back.size() != trees.size()) __builtin_trap();
        for (std::size_t i = 0; i < trees.size(); ++i) {
            if (!sameTree(*trees[i], *back[i])) __builtin_trap();
        }
        Tree first = parseTree(text, "fuzz.tree", names);
        if (!sameTree(*first, *trees.front())) __builtin_trap();
    } catch (const InputError&) {}
    return 0;
}
