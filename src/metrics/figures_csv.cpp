/*
 * Writes per-press rows as comma-separated text and reads them back strictly. Saving builds all
 * the bytes in memory before the file is touched; loading checks the header, then the field count
 * and each field of a row, and throws at the first mismatch, so a caller gets either every row or
 * none. The header text, the column count, the writing order and the field indexes in ReadFigures
 * must change together.
 */
#include "metrics/figures_csv.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/file_saving.h"
#include "text/platform_error.h"

namespace zemri::metrics {

const char* const kFiguresHeader =
    "press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,agreement,"
    "hands_off,coverage_50,agreement_50,hands_off_50";

namespace {

constexpr size_t kColumns = 14;

// Empty fields are kept, so "a,,b" gives three fields and a trailing comma adds an empty last one.
// An empty line gives one empty field.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (;;) {
        const size_t comma = line.find(',', at);
        fields.push_back(
            line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) return fields;
        at = comma + 1;
    }
}

// At most 9 characters are taken, so the largest value, 999999999, fits a 32-bit int. The end
// check refuses "12x", where parsing stops at the x, and the sign check refuses "-5". On failure
// value may already have been changed.
bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

void WriteFigures(const std::vector<PressRow>& rows, std::ostream& out) {
    out << kFiguresHeader << '\n';
    for (const PressRow& row : rows) {
        out << row.press << ',' << row.event << ',' << OutcomeName(row.outcome) << ','
            << row.actuator << ',' << SetterName(row.setBy) << ',' << row.embryonic << ','
            << row.active << ',' << (row.learningRun ? 1 : 0) << ',' << row.coverage.Text() << ','
            << row.agreement.Text() << ',' << row.handsOff.Text() << ',' << row.coverage50.Text()
            << ',' << row.agreement50.Text() << ',' << row.handsOff50.Text() << '\n';
    }
}

void SaveFigures(const std::vector<PressRow>& rows, const std::string& path) {
    // Written whole into a temporary file and renamed into place, so a failure
    // leaves the earlier file of that name as it was.
    std::ostringstream text;
    WriteFigures(rows, text);
    const std::string bytes = text.str();
    SaveFileReplacing(path, [&](ByteOutput& out) { return out.Write(bytes.data(), bytes.size()); });
}

std::vector<PressRow> ReadFigures(std::istream& in, const std::string& name) {
    std::vector<PressRow> rows;
    std::string line;
    int number = 0;
    // Always throws, so the code after a failed check can rely on that check having passed.
    const auto fail = [&](const std::string& what) {
        throw PlatformError(name + ", line " + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the LF; dropping a CR as well lets files with CR LF line ends
        // through.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kFiguresHeader) fail("not the header of per-press figures");
            continue;
        }
        // Blank lines give no row but are still counted, so the line number in an error matches
        // the file.
        if (line.empty()) continue;
        const std::vector<std::string> f = SplitFields(line);
        if (f.size() != kColumns)
            fail(std::to_string(f.size()) + " fields, " + std::to_string(kColumns) + " expected");
        PressRow row;
        int learning = 0;
        // The learning flag is read as a count and then limited to 0 or 1, the two values
        // WriteFigures prints.
        if (!ParseCount(f[0], row.press) || !ParseCount(f[1], row.event) ||
            !ParseCount(f[5], row.embryonic) || !ParseCount(f[6], row.active) ||
            !ParseCount(f[7], learning) || learning > 1)
            fail("a count that is not a number");
        if (!ParseOutcome(f[2], row.outcome)) fail("unknown outcome " + f[2]);
        if (!ParseSetter(f[4], row.setBy)) fail("unknown set_by " + f[4]);
        row.actuator = f[3];
        row.learningRun = learning == 1;
        // In the order of the last six columns: entry k is read from field 8 + k, so agreement, at
        // k = 1, comes from f[9].
        Rate* const rates[] = {&row.coverage,   &row.agreement,   &row.handsOff,
                               &row.coverage50, &row.agreement50, &row.handsOff50};
        for (size_t k = 0; k < 6; ++k)
            if (!Rate::Parse(f[8 + k], *rates[k]) || rates[k]->Value() > 1.0)
                fail("a rate that is not a share: " + f[8 + k]);
        rows.push_back(std::move(row));
    }
    // Only input without a single line ends here; a header alone is valid and gives no rows.
    if (number == 0) throw PlatformError(name + ": empty, not a file of per-press figures");
    return rows;
}

std::vector<PressRow> LoadFigures(const std::string& path) {
    // A folder opens as a file that no read gets anything from.
    std::error_code error;
    // The error_code form does not throw: a path that cannot be examined gives false, and opening
    // it below reports the failure.
    if (std::filesystem::is_directory(path, error))
        throw PlatformError("Cannot open file " + path + ": it is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PlatformError("Cannot open file " + path);
    return ReadFigures(file, path);
}

}  // namespace zemri::metrics
