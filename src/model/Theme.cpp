#include "model/Theme.h"

#include <QCoreApplication>

#include <QChar>

namespace ovelin {

namespace {

// Initialised by position in the order of Palette's fields, so a field inserted in the struct
// shifts the values here and in the four palettes below.
constexpr Palette kGraphite{"252936", "E8ECF4", 0.88, "E8ECF4", "12151D",
                            "E8ECF4", 23,       0.4,  0,        false};
constexpr Palette kNocturne{"151328", "D7CBFF", 0.96, "AA9BDE", "211D34",
                            "BAA9F4", 19,       0.72, 0,        false};
constexpr Palette kLagoon{"102A31", "A9EFE3", 0.94, "65CFC2", "14262C",
                          "81E3CE", 17,       0.55, 0.22,     false};
constexpr Palette kPorcelain{"F3EDE2", "43382E", 1.0,  "8F7965", "302923",
                             "E4CDB3", 14,       0.45, 0.3,      false};
constexpr Palette kOrbit{"252936", "E2E9F9", 0.88, "879AC3", "1A2232", "A3B8E8", 23, 0.4, 0, true};

// Letters, marks and numbers of any script survive trimming.
bool isAlphanumeric(char32_t ucs4) {
    switch (QChar::category(ucs4)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Returns 0 to 15, or -1 for anything else. Letters such as "g" survive the trimming, so the
// caller relies on -1 to reject them.
int hexDigit(char32_t c) {
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

} // namespace

const Palette& palette(DockTheme theme) {
    switch (theme) {
    case DockTheme::graphite:
        return kGraphite;
    case DockTheme::nocturne:
        return kNocturne;
    case DockTheme::lagoon:
        return kLagoon;
    case DockTheme::porcelain:
        return kPorcelain;
    case DockTheme::orbit:
        return kOrbit;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return kGraphite;
}

const Palette& palette(std::optional<DockTheme> theme) {
    return palette(theme.value_or(DockTheme::graphite));
}

QString displayName(DockTheme theme) {
    // The stored word stays English; the name shown is translated (a colour scheme's name,
    // under its swatch: at most about 10 characters).
    switch (theme) {
    case DockTheme::graphite:
        //: A colour theme's name, at most about 10 characters
        return QCoreApplication::translate("Theme", "Graphite");
    case DockTheme::nocturne:
        //: A colour theme's name (night-like blue), at most about 10 characters
        return QCoreApplication::translate("Theme", "Nocturne");
    case DockTheme::lagoon:
        //: A colour theme's name (sea green), at most about 10 characters
        return QCoreApplication::translate("Theme", "Lagoon");
    case DockTheme::porcelain:
        //: A colour theme's name (light), at most about 10 characters
        return QCoreApplication::translate("Theme", "Porcelain");
    case DockTheme::orbit:
        //: A colour theme's name, at most about 10 characters
        return QCoreApplication::translate("Theme", "Orbit");
    }
    return {};
}

std::optional<ColorValue> parseHexColor(QStringView text, double opacity) {
    // Code points rather than UTF-16 units, so a character stored as a surrogate pair is
    // classified whole.
    const QList<uint> ucs4 = text.toUcs4();
    qsizetype begin = 0;
    qsizetype end = ucs4.size();
    while (begin < end && !isAlphanumeric(ucs4[begin]))
        ++begin;
    while (end > begin && !isAlphanumeric(ucs4[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;

    std::uint64_t value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const int digit = hexDigit(ucs4[i]);
        if (digit < 0)
            return std::nullopt;
        // The top four bits must be clear before the shift or they would be lost. Leading zeros
        // never trip this; a seventeenth significant digit does.
        if (value > (UINT64_MAX >> 4))
            return std::nullopt; // does not fit in 64 bits
        value = (value << 4) | std::uint64_t(digit);
    }

    // "#E8ECF4" is trimmed to E8ECF4 and gives red 232, green 236 and blue 244.
    ColorValue c;
    c.red = int((value >> 16) & 0xFF);
    c.green = int((value >> 8) & 0xFF);
    c.blue = int(value & 0xFF);
    c.alpha = opacity;
    if (!(c.alpha > 0))
        c.alpha = 0; // also maps NaN to 0
    if (c.alpha > 1)
        c.alpha = 1;
    return c;
}

// Only the low eight bits of each component count, so 256 prints as "00"; a single digit is
// padded, 5 giving "05".
QString hexString(int red, int green, int blue) {
    return QStringLiteral("%1%2%3")
        .arg(red & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(green & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(blue & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace ovelin
