/*
 * Builds the three head lines as one string; the attribute codes follow the order of
 * names.attributes, which a reader has to match.
 */
#include "common/saved_file_head.h"

namespace zemri::learner {

std::string attributeCode(const Attribute& a) {
    if (a.isContinuous()) return "c";
    if (a.isIgnored()) return "i";
    // A discrete attribute with three values gives "d3".
    return "d" + std::to_string(a.valueCount());
}

std::string formatFileHead(const char* magic, int version, const Names& names) {
    std::string out = std::string(magic) + " " + std::to_string(version) + "\n";
    out += "classes " + std::to_string(names.classCount()) + "\n";
    out += "attributes " + std::to_string(names.attributeCount());
    for (const Attribute& a : names.attributes) out += " " + attributeCode(a);
    out += "\n";
    return out;
}

}  // namespace zemri::learner
