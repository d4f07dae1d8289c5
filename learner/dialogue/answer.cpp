/*
 * Turns a typed line into an Answer and an Answer back into the text shown in a question.
 * readAnswer deals with empty lines and \"?\" itself, then lets the attribute's kind choose
 * between a distribution and a range. Both parsers work on local values and fill in the caller's
 * answer only once the whole line has been accepted, which is what lets an earlier answer survive
 * a mistyped one.
 */
#include "dialogue/answer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "common/name_scanner.h"

namespace zemri::learner::dialogue {

namespace {

// A sum this close above 1 is taken for 1: decimal fractions such as
// 0.1 + 0.2 + 0.7 do not add up to exactly 1 in binary.
constexpr float kSumTolerance = 1e-4f;

bool blank(char c) { return c == ' ' || c == '\t'; }

// A probability typed after "VALUE:".
bool readProbability(const std::string& text, float& p) {
    if (text.empty()) return false;
    char* end = nullptr;
    p = std::strtof(text.c_str(), &end);
    // The end check refuses trailing text such as \"0.5x\", and isfinite refuses \"nan\" and
    // \"inf\", which strtof accepts.
    return *end == '\0' && std::isfinite(p) && p >= 0 && p <= 1;
}

Reply readDistribution(std::string_view line, const Attribute& a, Answer& answer) {
    const std::size_t values = static_cast<std::size_t>(a.valueCount());
    // Value codes start at 1, so slot 0 stays unused and a code indexes directly.
    std::vector<float> probability(values + 1, 0.0f);
    std::vector<bool> named(values + 1, false);
    NameScanner scanner(line, "answer");
    std::string name, number;
    try {
        for (;;) {
            if (!scanner.next(name)) return Reply::BadName;
            const ValueNo v = a.findValue(name);
            if (v == kUnknownValue) return Reply::BadName;
            // A name without a number means certainty: \"B\" alone gives B 1 and the others 0,
            // while \"A, B\" sums to 2 and is refused.
            float p = 1;
            if (scanner.delimiter() == ':') {
                if (!scanner.next(number) || !readProbability(number, p))
                    return Reply::BadProbability;
                if (scanner.delimiter() == ':') return Reply::BadProbability;
            }
            // A value named twice collects both numbers: \"A: 0.2, A: 0.3\" gives A 0.5.
            probability[static_cast<std::size_t>(v)] += p;
            named[static_cast<std::size_t>(v)] = true;
            if (scanner.delimiter() != ',') break;
        }
    } catch (const std::exception&) {
        return Reply::BadName;  // a control byte in the line
    }

    float sum = 0;
    std::size_t unnamed = 0;
    for (std::size_t v = 1; v <= values; ++v) {
        sum += probability[v];
        if (!named[v]) ++unnamed;
    }
    // A sum below 1 is an error only when no unnamed value is left to take the rest; even then
    // 0.99 is enough, so that rounded figures like 0.33, 0.33, 0.33 pass.
    if (sum > 1 + kSumTolerance || (unnamed == 0 && sum < 0.99f)) return Reply::BadSum;
    if (unnamed > 0) {
        // With values A to D, \"A: 0.5, B: 0.3\" leaves 0.2, so C and D get 0.1 each. A sum
        // slightly over 1 would make the share negative, hence the 0.
        const float share = sum < 1 ? (1 - sum) / static_cast<float>(unnamed) : 0.0f;
        for (std::size_t v = 1; v <= values; ++v) {
            if (!named[v]) probability[v] = share;
        }
    }
    answer.known = true;
    answer.probability = std::move(probability);
    return Reply::Value;
}

Reply readRange(std::string_view line, Answer& answer) {
    // strtof needs a terminated string, which a string_view does not promise.
    const std::string text(line);
    const char* at = text.c_str();
    char* end = nullptr;
    const float low = std::strtof(at, &end);
    if (end == at || !std::isfinite(low)) return Reply::BadNumber;
    at = end;
    while (blank(*at)) ++at;
    float high = low;
    // This minus is the range sign, because strtof has already taken any sign of the first number:
    // \"-5 - -3\" reads as -5 to -3.
    if (*at == '-') {
        ++at;
        high = std::strtof(at, &end);
        if (end == at || !std::isfinite(high)) return Reply::BadNumber;
        at = end;
        while (blank(*at)) ++at;
    }
    if (*at != '\0') return Reply::BadNumber;
    answer.known = true;
    // A range typed high end first means the same range.
    answer.low = std::min(low, high);
    answer.high = std::max(low, high);
    return Reply::Value;
}

std::string format(const char* pattern, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, v);
    return buffer;
}

}  // namespace

Reply readAnswer(std::string_view line, const Attribute& a, Answer& answer) {
    std::size_t start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    if (start == line.size()) return Reply::Keep;
    if (line[start] == '?') {
        // Only the character right after \"?\" counts, so \"? t\" means unknown.
        return start + 1 < line.size() && line[start + 1] == 't' ? Reply::ShowTree : Reply::Unknown;
    }
    if (a.isContinuous()) return readRange(line.substr(start), answer);
    return readDistribution(line.substr(start), a, answer);
}

std::string describeAnswer(const Answer& answer, const Attribute& a) {
    if (a.isContinuous()) {
        std::string out = format("%g", answer.low);
        // A range no wider than 0.01 is shown as its low end alone.
        if (answer.high > answer.low + 0.01f) out += format(" - %g", answer.high);
        return out;
    }
    std::string out;
    for (std::size_t v = 1; v < answer.probability.size(); ++v) {
        const float p = answer.probability[v];
        // Values of 0.01 or less are left out, and from 0.99 up the name stands without a number,
        // so a certain answer shows as just \"B\".
        if (p <= 0.01f) continue;
        if (!out.empty()) out += ", ";
        out += a.valueName(static_cast<ValueNo>(v));
        if (p < 0.99f) out += format(": %.2f", p);
    }
    return out;
}

}  // namespace zemri::learner::dialogue
