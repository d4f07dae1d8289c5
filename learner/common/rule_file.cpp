/*
 * Writes a rule set as lines of words and reads it back, checking it against the Names in use.
 * formatRules emits a head, the rule count, the rules with their conditions, the default class and
 * a closing "end"; parseRules expects the same lines in the same order. appendCondition and
 * readCondition are the matching pair for one condition line, so a change to either needs the same
 * change in the other. Classes, attributes and values are stored as numbers, which is why the head
 * is compared with the names before any rule is read.
 */
#include "common/rule_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/file_text.h"
#include "common/input_error.h"
#include "common/saved_file_head.h"
#include "common/word_scanner.h"

namespace zemri::learner {

namespace {

constexpr const char* kMagic = "zemri-rules";
// parseRules accepts exactly this number, so a change of layout needs a new one to keep old files
// from being misread.
constexpr int kVersion = 1;
// More rules or conditions than any rule program makes: damage.
constexpr long kMaxRules = 1L << 24;
constexpr long kMaxConditions = 1L << 16;

// The fewest significant digits that read back as the same float (nine
// always do).
std::string number(float f) {
    char buffer[64];
    // For 16777216, six and seven digits read back as other floats and eight give "16777216", so
    // the loop stops there; 0.25 already passes at six.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(f));
        const float back = std::strtof(buffer, nullptr);
        // Comparing the bytes rather than the values keeps -0 distinct from 0. If nothing matches,
        // the nine-digit text is used.
        if (std::memcmp(&back, &f, sizeof f) == 0) break;
    }
    return buffer;
}

void appendCondition(std::string& out, const RuleCondition& c) {
    out += "  ";
    switch (c.kind) {
        case NodeKind::Discrete:
            out += "D " + std::to_string(c.attribute) + " = " + std::to_string(c.value);
            break;
        case NodeKind::Threshold:
            out += "T " + std::to_string(c.attribute) + (c.above ? " > " : " <= ") + number(c.cut);
            break;
        case NodeKind::Subset: {
            std::string codes;
            int count = 0;
            // Slot 0 stands for the unknown value and is skipped. The codes are gathered apart
            // because their count is written before them: codes 1 and 3 of attribute 2 give "S 2
            // in 2 1 3".
            for (std::size_t v = 1; v < c.values.size(); ++v) {
                if (!c.values[v]) continue;
                codes += " " + std::to_string(v);
                ++count;
            }
            out += "S " + std::to_string(c.attribute) + " in " + std::to_string(count) + codes;
            break;
        }
        case NodeKind::Leaf:
            break;
    }
    out += '\n';
}

// Expects the scanner to be on the condition's line already; the caller calls nextLine first.
// Attribute and value codes are requested within the ranges that names allows.
RuleCondition readCondition(WordScanner& in, const Names& names) {
    RuleCondition c;
    const std::string_view kind = in.word();
    if (kind == "D") {
        c.kind = NodeKind::Discrete;
    } else if (kind == "T") {
        c.kind = NodeKind::Threshold;
    } else if (kind == "S") {
        c.kind = NodeKind::Subset;
    } else {
        in.fail("expected a condition (D, T or S)");
    }
    c.attribute = static_cast<int>(in.integer(0, names.attributeCount() - 1, "attribute"));
    const Attribute& a = names.attributes[static_cast<std::size_t>(c.attribute)];
    if (a.isIgnored()) in.fail("condition on an ignored attribute");
    // Ignored attributes are dealt with above, so what is not continuous is discrete here: T needs
    // a continuous attribute, D and S a discrete one.
    if ((c.kind == NodeKind::Threshold) != a.isContinuous()) {
        in.fail("condition does not suit the attribute's kind");
    }
    // For a "discrete N" attribute this is the number of values collected so far, so names must
    // already hold them when the rules are parsed.
    const long values = a.valueCount();
    switch (c.kind) {
        case NodeKind::Discrete:
            in.expect("=");
            c.value = static_cast<ValueNo>(in.integer(1, values, "value code"));
            break;
        case NodeKind::Threshold: {
            const std::string_view op = in.word();
            if (op == ">") {
                c.above = true;
            } else if (op != "<=") {
                in.fail("expected \"<=\" or \">\"");
            }
            c.cut = in.number("threshold");
            break;
        }
        case NodeKind::Subset: {
            in.expect("in");
            // Codes start at 1, so an attribute with three values needs four slots, 0 to 3, and
            // slot 0 stays false.
            c.values.assign(static_cast<std::size_t>(values) + 1, false);
            const long count = in.integer(1, values, "subset size");
            for (long k = 0; k < count; ++k) {
                const long v = in.integer(1, values, "value code");
                // A repeated code would make the stated count larger than the set it describes.
                if (c.values[static_cast<std::size_t>(v)])
                    in.fail("value listed twice in a subset");
                c.values[static_cast<std::size_t>(v)] = true;
            }
            break;
        }
        case NodeKind::Leaf:
            break;
    }
    in.endOfLine();
    return c;
}

}  // namespace

// Rules are numbered from 1 in the file, though classes and attributes count from 0. A first rule
// for class 0 with two conditions starts "rule 1 class 0 error 0.25 conditions 2".
std::string formatRules(const SavedRuleSet& set, const Names& names) {
    std::string out = formatFileHead(kMagic, kVersion, names);
    out += "rules " + std::to_string(set.rules.size()) + "\n";
    for (std::size_t r = 0; r < set.rules.size(); ++r) {
        const SavedRule& rule = set.rules[r];
        out += "rule " + std::to_string(r + 1) + " class " + std::to_string(rule.cls) + " error " +
               number(rule.error) + " conditions " + std::to_string(rule.conditions.size()) + "\n";
        for (const RuleCondition& c : rule.conditions) appendCondition(out, c);
    }
    out += "default " + std::to_string(set.defaultClass) + "\n";
    out += "end\n";
    return out;
}

void saveRules(const std::string& path, const SavedRuleSet& set, const Names& names) {
    // The text is complete before the file is opened, because opening with "wb" empties an
    // existing file.
    const std::string text = formatRules(set, names);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) throw InputError("cannot write file " + path);
    // fwrite may only fill the stream's buffer, so a full device can first show up in the flush.
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
        std::fflush(file.get()) != 0) {
        throw InputError("cannot write file " + path);
    }
}

SavedRuleSet parseRules(std::string_view text, const std::string& file, const Names& names) {
    WordScanner in(text, file);
    if (!in.nextLine() || in.word() != kMagic) {
        in.fail("not a saved rule set (the first line must be \"zemri-rules 1\")");
    }
    // The range is wider than the one supported version so that another version number gets the
    // specific message below. The class and attribute counts are read the same way.
    if (in.integer(0, 1000000, "format version") != kVersion) {
        in.fail("unsupported rule file version");
    }
    in.endOfLine();

    if (!in.nextLine()) in.fail("expected \"classes\"");
    in.expect("classes");
    if (in.integer(0, 1L << 30, "class count") != names.classCount()) {
        in.fail("the rules were made for a different class list");
    }
    in.endOfLine();

    if (!in.nextLine()) in.fail("expected \"attributes\"");
    in.expect("attributes");
    if (in.integer(0, 1L << 30, "attribute count") != names.attributeCount()) {
        in.fail("the rules were made for a different attribute list");
    }
    // The codes are compared in declaration order, since conditions refer to attributes by index.
    // The attribute's name serves the message and is not itself compared.
    for (const Attribute& a : names.attributes) {
        if (in.word() != attributeCode(a)) {
            in.fail("the rules were made for different attributes (" + printable(a.name) + ")");
        }
    }
    in.endOfLine();

    if (!in.nextLine()) in.fail("expected \"rules\"");
    in.expect("rules");
    const long count = in.integer(0, kMaxRules, "rule count");
    in.endOfLine();

    SavedRuleSet set;
    const long lastClass = names.classCount() - 1;
    for (long r = 1; r <= count; ++r) {
        if (!in.nextLine()) {
            // Rule r itself is missing too, hence the + 1: with 5 rules announced and the text
            // ending at rule 4, 2 are missing.
            in.fail("unexpected end of file: " + std::to_string(count - r + 1) + " rules missing");
        }
        in.expect("rule");
        // Numbers must run 1, 2, 3 and so on, which exposes a rule that was lost, repeated or
        // moved.
        if (in.integer(1, kMaxRules, "rule number") != r) in.fail("rule number out of order");
        SavedRule rule;
        in.expect("class");
        rule.cls = static_cast<ClassNo>(in.integer(0, lastClass, "class"));
        in.expect("error");
        rule.error = in.number("error rate");
        if (rule.error < 0 || rule.error > 1) in.fail("error rate outside 0..1");
        in.expect("conditions");
        // Zero is allowed: such a rule has no condition lines, and the next line read is the next
        // rule or the default.
        const long conditions = in.integer(0, kMaxConditions, "condition count");
        in.endOfLine();
        for (long k = 0; k < conditions; ++k) {
            if (!in.nextLine()) in.fail("unexpected end of file inside rule " + std::to_string(r));
            rule.conditions.push_back(readCondition(in, names));
        }
        set.rules.push_back(std::move(rule));
    }

    if (!in.nextLine()) in.fail("expected \"default\"");
    in.expect("default");
    set.defaultClass = static_cast<ClassNo>(in.integer(0, lastClass, "default class"));
    in.endOfLine();
    // The closing word shows that the text was not cut short after the default class.
    if (!in.nextLine() || in.word() != "end") in.fail("expected \"end\" after the rules");
    in.endOfLine();
    if (in.nextLine()) in.fail("unexpected text after the end of the rules");
    return set;
}

SavedRuleSet loadRules(const std::string& path, const Names& names) {
    return parseRules(readFileText(path), path, names);
}

}  // namespace zemri::learner
