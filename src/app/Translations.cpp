#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <cmath>

#ifndef OVELIN_BUILD_TRANSLATIONS
#error "OVELIN_BUILD_TRANSLATIONS is set by the build"
#endif

namespace ovelin {

namespace {

constexpr QChar openMark(0x27E6);  // ⟦
constexpr QChar closeMark(0x27E7); // ⟧
constexpr QChar padding(0x00B7);   // ·

QChar accented(QChar c) {
    static const QHash<QChar, QChar> accents = [] {
        QHash<QChar, QChar> map;
        const QString plain = QStringLiteral("aAcCeEgGhHiIjJkKlLnNoOrRsStTuUwWyYzZ");
        const QString marked = QStringLiteral("áÅçÇéÉĝĜĥĤîÎĵĴķĶļĻñÑöÖŕŔšŠţŢûÛŵŴýÝžŽ");
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain[i], marked[i]);
        return map;
    }();
    return accents.value(c, c);
}

// How many characters at `i` stay as they are: a placeholder, a mnemonic, a tag, an entity or
// an option's name.
qsizetype keptAt(const QString& text, qsizetype i) {
    const qsizetype size = text.size();
    const QChar c = text[i];
    if (c == u'%' && i + 1 < size) {
        qsizetype end = i + 1;
        if (text[end] == u'%')
            return 2;
        if (text[end] == u'L' && end + 1 < size)
            ++end;
        if (text[end] == u'n')
            return end + 1 - i;
        while (end < size && text[end].isDigit())
            ++end;
        return end > i + 1 && text[end - 1].isDigit() ? end - i : 1;
    }
    if (c == u'&' && i + 1 < size) {
        const qsizetype semicolon = text.indexOf(u';', i);
        if (semicolon > i + 1 && semicolon - i <= 8) {
            bool entity = true;
            for (qsizetype k = i + 1; k < semicolon; ++k)
                entity = entity && (text[k].isLetterOrNumber() || text[k] == u'#');
            if (entity)
                return semicolon + 1 - i;
        }
        return 2; // "&&" or the mnemonic and its letter
    }
    if (c == u'-' && i + 1 < size && text[i + 1] == u'-') { // an option's name: --help
        qsizetype end = i + 2;
        while (end < size && (text[end].isLetterOrNumber() || text[end] == u'-'))
            ++end;
        return end - i;
    }
    if (c == u'<' && i + 1 < size) {
        const qsizetype end = text.indexOf(u'>', i);
        if (end > i && (text[i + 1].isLetter() || text[i + 1] == u'/' || text[i + 1] == u'!'))
            return end + 1 - i;
    }
    return 0;
}

} // namespace

QString PseudoTranslator::pseudo(const QString& text) {
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() * 2 + 2);
    out += openMark;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype kept = keptAt(text, i)) {
            out += QStringView(text).mid(i, kept);
            letters += kept;
            i += kept;
            continue;
        }
        out += accented(text[i]);
        if (!text[i].isSpace())
            ++letters;
        ++i;
    }
    out += QString(qsizetype(std::ceil(0.4 * double(std::max<qsizetype>(letters, 1)))), padding);
    out += closeMark;
    return out;
}

bool PseudoTranslator::isPseudo(const QString& text) {
    const qsizetype open = text.indexOf(openMark);
    return open >= 0 && text.indexOf(closeMark, open) > open;
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const {
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    // Qt asks its catalogue which way the language runs; the answer is a key, not a text.
    if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 || !sourceText || !*sourceText)
        return {};
    Q_UNUSED(context)
    return pseudo(QString::fromUtf8(sourceText));
}

namespace {

// The user's languages in order, English ends the list: the texts are written in it, and a
// later language would only replace them.
QStringList wantedLanguages(const QLocale& locale) {
    QStringList languages;
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        languages << language;
    }
    return languages;
}

// The first catalogue named `stem`_<language> in `folders` (ovelin_pt_BR, else ovelin_pt).
std::unique_ptr<QTranslator> loadFirst(const QStringList& languages, const QString& stem,
                                       const QStringList& folders) {
    for (const QString& language : languages) {
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(stem + u'_' + language, folder))
                return translator;
        }
    }
    return nullptr;
}

} // namespace

QStringList Translations::searchPath() {
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/ovelin/translations")),
            QStringLiteral(OVELIN_BUILD_TRANSLATIONS)};
}

Translations::Translations(const QLocale& locale) {
    if (qEnvironmentVariableIntValue("OVELIN_PSEUDO_LOCALE") == 1) {
        translators_.push_back(std::make_unique<PseudoTranslator>());
        QCoreApplication::installTranslator(translators_.back().get());
        loaded_ << QStringLiteral("pseudo");
        return;
    }
    const QStringList languages = wantedLanguages(locale);
    // Qt's first, so Ovelin's (installed later, asked first) wins where both have a text.
    if (auto qt = loadFirst(languages, QStringLiteral("qtbase"),
                            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
        translators_.push_back(std::move(qt));
    if (auto own = loadFirst(languages, QStringLiteral("ovelin"), searchPath()))
        translators_.push_back(std::move(own));
    for (const auto& translator : translators_) {
        QCoreApplication::installTranslator(translator.get());
        loaded_ << translator->filePath();
    }
    // Qt takes the direction from a catalogue's QT_LAYOUT_DIRECTION; a right-to-left language
    // without any catalogue of its own still mirrors.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !languages.isEmpty())
        QGuiApplication::setLayoutDirection(QLocale(languages.constFirst()).textDirection());
}

Translations::~Translations() {
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace ovelin
