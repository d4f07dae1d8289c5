/*
 * Turns policy text into rules of plant indices and picks the action for a given selection.
 * ParsePolicy takes the text line by line, resolving captions against a default Plant through
 * ParseCondition and ParseAction, so that Decide later compares integers only. Any problem is
 * thrown as a PolicyError with its line number, which ReadPolicyFile turns into a message that
 * also names the file. The indices are meaningful only for a plant with the same groups and
 * values.
 */
#include "simulate/policy.h"

#include <fstream>
#include <iterator>

#include "plant/plant.h"
#include "text/cp1252.h"

namespace zemri::simulate {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // A CR is dropped at the end only, where splitting a CR LF file at LF leaves it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A policy is UTF-8; one saved as Windows-1252 is quoted in UTF-8 all the same.
std::string Quoted(std::string_view s) { return "'" + AsUtf8(s) + "'"; }

// Gives the pair (group, value index) for one "SENSOR=VALUE" piece. The cut is at the first "=",
// so a later one belongs to the value and must match the caption there.
std::pair<int, int> ParseCondition(const Plant& plant, std::string_view condition, int line) {
    condition = Trim(condition);
    if (condition.empty()) throw PolicyError(line, "empty condition");
    const size_t equals = condition.find('=');
    if (equals == std::string_view::npos)
        throw PolicyError(line, "condition " + Quoted(condition) + " is not SENSOR=VALUE");
    const std::string_view sensor = Trim(condition.substr(0, equals));
    const std::string_view value = Trim(condition.substr(equals + 1));
    // The search is limited to the sensor range, so a condition naming the actuator is refused as
    // an unknown sensor.
    const int g = plant.FindGroup(std::string(sensor), Plant::kFirstSensor, Plant::kLastSensor);
    if (g < 0) throw PolicyError(line, "no sensor " + Quoted(sensor));
    const int v = plant.FindValue(g, std::string(value));
    if (v < 0) throw PolicyError(line, AsUtf8(sensor) + " has no value " + Quoted(value));
    return {g, v};
}

int ParseAction(const Plant& plant, std::string_view action, int line) {
    action = Trim(action);
    const int v = plant.FindValue(Plant::kActuator, std::string(action));
    if (v < 0) throw PolicyError(line, "no actuator value " + Quoted(action));
    return v;
}

}  // namespace

Policy ParsePolicy(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte order mark
    const Plant plant;
    Policy policy;
    bool fallbackSeen = false;
    int fallbackLine = 0, lastRuleLine = 0, line = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string_view raw =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Moving on before the line is examined lets the continue statements below skip ahead
        // without looping on the same line. A last line without LF ends the loop by setting at to
        // the text's size.
        at = end == std::string_view::npos ? text.size() : end + 1;
        // Blank and comment lines are counted too, so the numbers in messages match those of the
        // file.
        ++line;
        const std::string_view content = Trim(raw);
        if (content.empty() || content.front() == '#') continue;
        // Nothing after the fallback could ever be reached, so a further rule is an error; blank
        // and comment lines may still follow.
        if (fallbackSeen)
            throw PolicyError(line, "a rule after the last line '-> ACTION' (line " +
                                        std::to_string(fallbackLine) + ")");
        const size_t arrow = content.find("->");
        if (arrow == std::string_view::npos)
            throw PolicyError(line, "no '->' between the conditions and the action");
        if (content.find("->", arrow + 2) != std::string_view::npos)
            throw PolicyError(line, "more than one '->'");
        const std::string_view left = Trim(content.substr(0, arrow));
        const int action = ParseAction(plant, content.substr(arrow + 2), line);
        lastRuleLine = line;
        // An arrow with nothing before it is the fallback line, as in "-> A_".
        if (left.empty()) {
            fallbackSeen = true;
            fallbackLine = line;
            policy.fallback = action;
            continue;
        }
        PolicyRule rule;
        rule.action = action;
        size_t from = 0;
        // Takes one condition per comma and leaves after the piece that has none behind it. For
        // "Sensor_1=A," the comma is at index 10, from becomes 11, and the remaining empty piece
        // is refused as an empty condition.
        while (true) {
            const size_t comma = left.find(',', from);
            const auto condition = ParseCondition(
                plant, left.substr(from, comma == std::string_view::npos ? comma : comma - from),
                line);
            // A sensor may appear once per rule: two different values could never hold together,
            // and the same value twice would add nothing.
            for (const auto& [g, v] : rule.conditions)
                if (g == condition.first)
                    throw PolicyError(line, plant.Group(g).caption + " named twice");
            rule.conditions.push_back(condition);
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        policy.rules.push_back(std::move(rule));
    }
    if (!fallbackSeen)
        throw PolicyError(lastRuleLine == 0 ? 1 : lastRuleLine,
                          "no last line '-> ACTION' giving the action when no rule holds");
    return policy;
}

Policy ReadPolicyFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, leaving line ends to the parser.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // A folder opens but fails on its first read.
        throw std::runtime_error("cannot read " + path);
    }
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    // PolicyError carries its line apart from its message; here both are joined with the path, as
    // in "p.txt:3: more than one '->'".
    try {
        return ParsePolicy(text);
    } catch (const PolicyError& error) {
        throw std::runtime_error(path + ":" + std::to_string(error.line()) + ": " + error.what());
    }
}

// Rules are tried in file order, so a narrow rule must stand before a broader one that also covers
// its case. The selection must have an entry for each group the conditions name. A rule without
// conditions would hold at once.
int Decide(const Policy& policy, const std::vector<int>& selection) {
    for (const PolicyRule& rule : policy.rules) {
        bool holds = true;
        for (const auto& [g, v] : rule.conditions)
            if (selection[static_cast<size_t>(g)] != v) {
                holds = false;
                break;
            }
        if (holds) return rule.action;
    }
    return policy.fallback;
}

}  // namespace zemri::simulate
