/*
 * Writes records as comma-separated lines and reads them back, ParseCsv undoing the quoting of
 * CsvLine. The parser goes through the text once, with one flag for being inside quotes, where
 * commas and line ends are plain data.
 */
#include "sweep/csv.h"

namespace zemri::sweep {

std::string CsvLine(const Record& record) {
    std::string line;
    for (size_t i = 0; i < record.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& field = record[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            // A quote inside a field is doubled: a"b becomes "a""b".
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += '\n';
    return line;
}

std::vector<Record> ParseCsv(std::string_view text, size_t* complete) {
    if (complete) *complete = 0;
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                // Of two quotes in a row inside a quoted field, the first stands for the character
                // and the second is skipped; a lone quote closes the quoting.
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // the CR of a CR LF line end
        } else if (c == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            // Counts the LF itself: for "a", LF, "b" this gives 2, and the unfinished "b" is in no
            // record.
            if (complete) *complete = i + 1;
        } else {
            field += c;
        }
    }
    return records;
}

}  // namespace zemri::sweep
