/*
 * Builds a Names from the text of a .names file. parseNames first reads the class list, then loops
 * over attributes, taking a name that must end in ':' and a comma-separated list of values. The
 * scanner supplies the names, and its delimiter tells the parser whether a list goes on. A list of
 * one word is read as a keyword, a longer one as the attribute's values. Any violation throws, so
 * a caller never receives a partly filled result.
 */
#include "common/names_reader.h"

#include <charconv>

#include "common/file_text.h"
#include "common/input_error.h"
#include "common/name_scanner.h"

namespace zemri::learner {

namespace {

// "discrete N" -> N, or 0 if the text after "discrete" is not a count >= 2.
int discreteLimit(std::string_view text) {
    // The caller has matched the eight letters of "discrete", so this offset is within the text.
    std::string_view rest = text.substr(8);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    int n = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The number must fill the rest of the text: "discrete 5" gives 5, while "discrete 5x",
    // "discrete 1" and a number too large for int all give 0.
    if (ec != std::errc() || end != rest.data() + rest.size() || n < 2) return 0;
    return n;
}

}  // namespace

Names parseNames(std::string_view text, const std::string& file) {
    refuseByteOrderMark(text, file);
    NameScanner scanner(text, file);
    Names names;
    std::string name;

    // The list goes on as long as a comma ended the last name. The scanner skips line ends before
    // a name, so a list may continue on the next line after a comma.
    do {
        if (!scanner.next(name)) {
            // currentLine is used because a failed next leaves line() at the previous name.
            throw InputError(file, scanner.currentLine(),
                             names.classes.empty() ? "no class names (the file is empty)"
                                                   : "unexpected end of file in the class list");
        }
        if (name.empty()) throw InputError(file, scanner.line(), "empty class name");
        names.classes.push_back(name);
    } while (scanner.delimiter() == ',');

    while (scanner.next(name)) {
        long line = scanner.line();
        if (scanner.delimiter() != ':') {
            throw InputError(file, line, "colon expected after attribute name " + printable(name));
        }
        if (name.empty()) throw InputError(file, line, "empty attribute name");
        Attribute attribute;
        attribute.name = name;
        std::vector<std::string> values;
        do {
            if (!scanner.next(name)) {
                throw InputError(
                    file, scanner.currentLine(),
                    "unexpected end of file while reading attribute " + printable(attribute.name));
            }
            if (name.empty()) {
                throw InputError(file, scanner.line(),
                                 "empty value name for attribute " + printable(attribute.name));
            }
            values.push_back(name);
        } while (scanner.delimiter() == ',');

        // Keywords count only when they stand alone: "continuous, other" declares two ordinary
        // values.
        if (values.size() == 1) {
            const std::string& only = values.front();
            if (only == "continuous") {
                attribute.kind = AttributeKind::Continuous;
            } else if (only == "ignore") {
                // Any single word that starts with "discrete" is taken as a count declaration, so
                // one without a usable number is an error here.
                attribute.kind = AttributeKind::Ignore;
            } else if (only.compare(0, 8, "discrete") == 0) {
                attribute.kind = AttributeKind::DiscreteCollected;
                attribute.maxValues = discreteLimit(only);
                if (attribute.maxValues == 0) {
                    throw InputError(file, scanner.line(),
                                     "illegal number of discrete values for attribute " +
                                         printable(attribute.name) +
                                         " (\"discrete N\" needs a whole number N of at least 2)");
                }
            } else {
                throw InputError(file, scanner.line(),
                                 "attribute " + printable(attribute.name) + " has only one value");
            }
        } else {
            // Only a real list is stored. For the keyword kinds values stays empty, so the keyword
            // never becomes a value and valueCount() starts at 0.
            attribute.values = std::move(values);
        }
        names.attributes.push_back(std::move(attribute));
    }

    if (names.attributes.empty())
        throw InputError(file, scanner.currentLine(), "no attributes declared");
    return names;
}

Names readNamesFile(const std::string& path) { return parseNames(readFileText(path), path); }

}  // namespace zemri::learner
