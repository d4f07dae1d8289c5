#pragma once
// Conversion between the core's Windows-1252 text and Qt's strings.
#include <QString>

#include "text/cp1252.h"
#include "text/text.h"

namespace zemri::app {

inline QString ToQString(const Text& text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (size_t k = 0; k < text.size(); ++k)
        out[static_cast<qsizetype>(k)] =
            QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(text[k]))));
    return out;
}

// Every character Windows-1252 lacks becomes "?".
inline Text ToText(const QString& text) {
    Text out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) out += CodePointToCp1252(cp);
    return out;
}

}  // namespace zemri::app
