/*
 * Parses the text of a data file into a DataSet, case by case: one value per attribute in declared
 * order, then the class name. parseData takes names from a scanner, turns continuous values into
 * floats, looks up discrete ones in a ValueIndex per attribute, and adds the row once the class is
 * known. Names can change on the way, as a new value of a collected attribute is appended to its
 * list and its index has to be told at once. The first bad case throws an InputError, and values
 * appended before it stay in names.
 */
#include "common/data_reader.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "common/file_text.h"
#include "common/input_error.h"
#include "common/name_scanner.h"

namespace zemri::learner {

namespace {

// Short names are compared byte by byte, without a library call.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    // Both names must hold n bytes; find() compares the lengths before it calls this.
    if (n > 8) return std::memcmp(a, b, n) == 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// Finds discrete value codes fast: a plain scan for short value lists, a
// hash table for long ones.
class ValueIndex {
public:
    explicit ValueIndex(const Attribute& attribute) : attribute_(&attribute) { rebuild(); }

    ValueNo find(std::string_view name) const {
        // An empty table means the list is still short enough to scan. Codes are positions plus
        // one, so the third value has code 3 on either path.
        if (table_.empty()) {
            // Compare lengths and first bytes before whole names.
            const std::vector<std::string>& values = attribute_->values;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string& v = values[i];
                if (v.size() == name.size() && sameBytes(v.data(), name.data(), name.size()))
                    return static_cast<ValueNo>(i + 1);
            }
            return kUnknownValue;
        }
        auto it = table_.find(std::string(name));
        return it == table_.end() ? kUnknownValue : it->second;
    }
    // To be called after each append to the value list. The 17th value passes the limit: it goes
    // into the empty table alone, the sizes 1 and 17 differ, and rebuild() fills in the rest.
    // Later values normally add just their own entry.
    void added() {
        if (!table_.empty() || attribute_->valueCount() > kScanLimit) {
            table_.emplace(attribute_->values.back(), attribute_->valueCount());
            if (table_.size() != attribute_->values.size()) rebuild();
        }
    }

private:
    static constexpr int kScanLimit = 16;
    void rebuild() {
        table_.clear();
        if (attribute_->valueCount() <= kScanLimit) return;
        // Runs from the last code down, so for a name listed twice the lowest code is written last
        // and stands, the same answer the scan gives.
        for (int v = attribute_->valueCount(); v >= 1; --v) table_[attribute_->valueName(v)] = v;
    }
    // Points into names.attributes, so that vector must not reallocate while the index is in use.
    // The attribute's own value list may grow, as it is reached through this pointer on each
    // lookup.
    const Attribute* attribute_;
    std::unordered_map<std::string, ValueNo> table_;
};

std::string quoted(std::string_view s) { return "'" + printable(s) + "'"; }

// [-]digits[.digits][(e|E)[+|-]digits] with a digit in the mantissa: the
// numbers std::from_chars reads exactly as strtod does. Anything else
// (signs, spaces, hexadecimal, inf, nan) goes to strtod.
bool plainDecimal(std::string_view s) {
    // Accepts "-.5", "5." and "1e+3"; refuses "-", ".", "1e" and "+1". A refusal only means the
    // slower route, not an error.
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

}  // namespace

DataSet parseData(std::string_view text, const std::string& file, Names& names) {
    refuseByteOrderMark(text, file);
    const int attributes = names.attributeCount();
    NameScanner scanner(text, file);
    DataSet data(attributes);
    std::vector<ValueIndex> index;
    index.reserve(static_cast<std::size_t>(attributes));
    for (const Attribute& a : names.attributes) index.emplace_back(a);
    // One buffer serves all the cases. Each slot is written again before the row is added, so no
    // value carries over from the case before.
    std::vector<AttValue> row(static_cast<std::size_t>(attributes));
    std::string_view name;
    std::string number;  // a continuous value, NUL-terminated for strtod

    while (scanner.next(name)) {
        // Kept for the message about a case that ends too early, which names the line the case
        // began on.
        const long caseLine = scanner.line();
        const std::size_t caseNo = data.size() + 1;
        auto fail = [&](long line, const std::string& what) {
            throw InputError(file, line, "case " + std::to_string(caseNo) + ": " + what);
        };
        // Makes one turn more than there are attributes: with 4 of them, turns 0 to 3 store values
        // and turn 4 fetches the class name and leaves at the break. The while condition has
        // already read the first name, so only later turns ask for a delimiter.
        for (int att = 0; att <= attributes; ++att) {
            if (att > 0) {
                int d = scanner.delimiter();
                if (d != ',' && d != ':') {
                    // A line end where a comma was due means too few values, which gets its own
                    // message; otherwise the separator itself is wrong.
                    if (scanner.endedLine()) {
                        fail(caseLine, "only " + std::to_string(att) + " value" +
                                           (att == 1 ? "" : "s") + " on the line, expected " +
                                           std::to_string(attributes) +
                                           " attribute values and the class");
                    }
                    fail(scanner.line(), "expected ',' after value " + quoted(name));
                }
                if (!scanner.next(name)) {
                    fail(scanner.currentLine(),
                         "unexpected end of file after " + std::to_string(att) + " values");
                }
            }
            if (att == attributes) break;
            const Attribute& attribute = names.attributes[static_cast<std::size_t>(att)];
            AttValue& value = row[static_cast<std::size_t>(att)];
            if (attribute.isIgnored()) {
                // The name is read but not checked, so the text in an ignored column raises no
                // error about its value.
                value.discrete = kUnknownValue;
            } else if (attribute.isContinuous()) {
                if (name == "?") {
                    value.continuous = kUnknownContinuous;
                } else {
                    double v = 0;
                    bool whole = false;
                    if (plainDecimal(name)) {
                        // Correctly rounded like strtod, and much faster.
                        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
                        // A number out of range, such as 1e999, fails here and goes on to strtod,
                        // which returns infinity. It is then reported as not finite, not as
                        // something other than a number.
                        whole = ec == std::errc() && end == name.data() + name.size();
                    }
                    if (!whole) {
                        number.assign(name);
                        char* end = nullptr;
                        errno = 0;
                        v = std::strtod(number.c_str(), &end);
                        whole = !number.empty() && end == number.c_str() + number.size();
                    }
                    float f = static_cast<float>(v);
                    if (!whole) {
                        fail(scanner.line(), "value " + quoted(name) + " of attribute " +
                                                 printable(attribute.name) + " is not a number");
                    }
                    // Tested on the float, as a finite double such as 1e39 is too large for one.
                    // The words inf and nan, which strtod accepts, are refused here as well.
                    if (!std::isfinite(f)) {
                        fail(scanner.line(), "value " + quoted(name) + " of attribute " +
                                                 printable(attribute.name) +
                                                 " is not a finite number");
                    }
                    value.continuous = f;
                }
            } else if (name == "?") {
                value.discrete = kUnknownValue;
            } else {
                ValueNo v = index[static_cast<std::size_t>(att)].find(name);
                if (v == kUnknownValue) {
                    Attribute& growing = names.attributes[static_cast<std::size_t>(att)];
                    // Only an attribute whose values are collected may gain one from the data; for
                    // the others an undeclared name is an error.
                    if (growing.kind != AttributeKind::DiscreteCollected) {
                        fail(scanner.line(), "value " + quoted(name) + " of attribute " +
                                                 printable(attribute.name) + " is not declared");
                    }
                    if (name.empty())
                        fail(scanner.line(),
                             "empty value for attribute " + printable(attribute.name));
                    // Checked before the append, so the data can't push the list past its maximum.
                    if (growing.valueCount() >= growing.maxValues) {
                        fail(scanner.line(), "too many values for attribute " +
                                                 printable(attribute.name) + " (at most " +
                                                 std::to_string(growing.maxValues) +
                                                 "): " + quoted(name));
                    }
                    growing.values.emplace_back(name);
                    // Must come right after the append, since added() indexes the last value in
                    // the list. With 3 values known before, the new one then gets code 4.
                    index[static_cast<std::size_t>(att)].added();
                    v = growing.valueCount();
                }
                value.discrete = v;
            }
        }
        const long classLine = scanner.line();
        // Checked before the class lookup, so a line with a value too many is reported as such and
        // not as an unknown class.
        if (!scanner.endedLine()) {
            fail(classLine, "more than " + std::to_string(attributes) +
                                " attribute values and the class on the line");
        }
        ClassNo cls = names.findClass(name);
        if (cls < 0) fail(classLine, "class " + quoted(name) + " is not in the class list");
        data.add(row.data(), cls);
    }
    // Refuses a file without cases, so a returned set holds at least one.
    if (data.empty()) throw InputError(file, 0, "no cases");
    return data;
}

DataSet readDataFile(const std::string& path, Names& names) {
    return parseData(readFileText(path), path, names);
}

}  // namespace zemri::learner
