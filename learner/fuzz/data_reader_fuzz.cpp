// Any bytes as a .data file (after an optional "names\n%%\n" part): a data
// set that fits the names, or an InputError.
#include <cstdint>
#include <string_view>

#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/name_scanner.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

namespace {

// The quick and the general way of reading names must agree on every name,
// delimiter, line and error.
void compareScanners(std::string_view text) {
    NameScanner general(text, "f"), quick(text, "f");
    std::string a;
    std::string_view b;
    // Both scanners take one step per round, so name n of one is compared with name n of the
    // other. The loop ends at the first error or when the text runs out.
    for (;;) {
        // "-" marks a round without an error, so comparing the two strings checks both whether
        // each scanner threw and what its message said.
        std::string errorA = "-", errorB = "-";
        bool gotA = false, gotB = false;
        try {
            gotA = general.next(a);
        } catch (const InputError& e) {
            errorA = e.what();
        }
        try {
            gotB = quick.next(b);
        } catch (const InputError& e) {
            errorB = e.what();
        }
        if (errorA != errorB || gotA != gotB) __builtin_trap();
        // The two agree by now, so testing one side is enough; a and b hold a name only past this
        // point.
        if (errorA != "-" || !gotA) return;
        if (a != b || general.delimiter() != quick.delimiter() || general.line() != quick.line() ||
            general.currentLine() != quick.currentLine()) {
            __builtin_trap();
        }
        if (general.endedLine() != quick.endedLine()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size), namesText, dataText;
    fuzz::splitInput(input, namesText, dataText);
    compareScanners(input);
    try {
        Names names = namesText.empty() ? fuzz::fixedNames() : parseNames(namesText, "fuzz.names");
        DataSet cases = parseData(dataText, "fuzz.data", names);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Class numbers start at 0: with three classes, 0 to 2 pass and 3 traps.
            if (cases.classOf(i) < 0 || cases.classOf(i) >= names.classCount()) __builtin_trap();
            for (int a = 0; a < names.attributeCount(); ++a) {
                const Attribute& att = names.attributes[static_cast<std::size_t>(a)];
                // The upper bound is inclusive because value codes start at 1, and 0 is let
                // through as well: with three values, 0 to 3 pass and 4 traps.
                if (att.isDiscrete() &&
                    (cases.discrete(i, a) < 0 || cases.discrete(i, a) > att.valueCount()))
                    __builtin_trap();
            }
        }
    } catch (const InputError&) {}
    return 0;
}
