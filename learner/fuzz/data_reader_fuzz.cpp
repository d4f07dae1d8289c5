// Any bytes as a .data file (after an optional "names\n%%\n" part): a data
// set that fits the names, or an InputError.
#include <cstdint>
#include <string_view>

#include "data_reader.h"
#include "fuzz_support.h"
#include "input_error.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size), namesText, dataText;
  fuzz::splitInput(input, namesText, dataText);
  try {
    Names names = namesText.empty() ? fuzz::fixedNames() : parseNames(namesText, "fuzz.names");
    DataSet cases = parseData(dataText, "fuzz.data", names);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (cases.classOf(i) < 0 || cases.classOf(i) >= names.classCount()) __builtin_trap();
      for (int a = 0; a < names.attributeCount(); ++a) {
        const Attribute& att = names.attributes[static_cast<std::size_t>(a)];
        if (att.isDiscrete() && (cases.discrete(i, a) < 0 || cases.discrete(i, a) > att.valueCount())) __builtin_trap();
      }
    }
  } catch (const InputError&) {
  }
  return 0;
}
