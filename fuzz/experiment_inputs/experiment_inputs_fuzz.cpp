// Any bytes as a policy file, as a sweep table and as a file of per-press
// figures. The policy reader either names the line it rejects (within the
// text) or gives rules over the plant's own groups and values, whose
// decision is an actuator value. The table reader gives records that are
// written back to the same text and read back to the same records. The
// figures reader either refuses the file with its message or gives rows
// that, written and read again, are written the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "metrics/figures_csv.h"
#include "plant/plant.h"
#include "simulate/policy.h"
#include "sweep/csv.h"
#include "text/platform_error.h"

namespace {

using namespace zemri;

void CheckPolicy(std::string_view text) {
    const Plant plant;
    simulate::Policy policy;
    try {
        policy = simulate::ParsePolicy(text);
    } catch (const simulate::PolicyError& error) {
        size_t lines = 1;
        for (const char c : text) lines += c == '\n';
        if (error.line() < 1 || static_cast<size_t>(error.line()) > lines) std::abort();
        return;
    }
    std::vector<int> selection(static_cast<size_t>(plant.GroupCount()), 0);
    for (const auto& rule : policy.rules) {
        for (const auto& [g, v] : rule.conditions) {
            if (g < Plant::kFirstSensor || g > Plant::kLastSensor) std::abort();
            if (v < 0 || v >= static_cast<int>(plant.Group(g).values.size())) std::abort();
            selection[static_cast<size_t>(g)] = v;
        }
    }
    const int action = simulate::Decide(policy, selection);
    if (action < 0 || action >= static_cast<int>(plant.Group(Plant::kActuator).values.size()))
        std::abort();
}

void CheckTable(std::string_view text) {
    const std::vector<sweep::Record> records = sweep::ParseCsv(text);
    std::string written;
    for (const auto& record : records) written += sweep::CsvLine(record);
    if (sweep::ParseCsv(written) != records) std::abort();
}

void CheckFigures(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<metrics::PressRow> rows;
    try {
        rows = metrics::ReadFigures(in, "figures.csv");
    } catch (const PlatformError& error) {
        if (std::string_view(error.what()).find("figures.csv") == std::string_view::npos)
            std::abort();
        return;
    }
    std::ostringstream first;
    metrics::WriteFigures(rows, first);
    std::istringstream again(first.str());
    std::ostringstream second;
    metrics::WriteFigures(metrics::ReadFigures(again, "again.csv"), second);
    if (second.str() != first.str()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckPolicy(text);
    CheckTable(text);
    CheckFigures(text);
    return 0;
}
