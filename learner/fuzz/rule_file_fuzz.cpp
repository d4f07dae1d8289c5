// Any bytes as a saved rule set: a rule set that saves and reads back
// identically, or an InputError.
#include <cstdint>
#include <string_view>

#include "common/input_error.h"
#include "common/rule_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Names& names = fuzz::collectedNames();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const SavedRuleSet set = parseRules(text, "fuzz.rules", names);
        const std::string saved = formatRules(set, names);
        const SavedRuleSet back = parseRules(saved, "again.rules", names);
        if (!(back == set) || formatRules(back, names) != saved) __builtin_trap();
    } catch (const InputError&) {}
    return 0;
}
