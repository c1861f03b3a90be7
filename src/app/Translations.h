#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace ovelin {

// A catalogue for testing: every text made about 40 % longer, accented and wrapped in
// ⟦…⟧, so a text that never went through tr() stays plain English and shows, and one too long
// for its control is clipped. Placeholders (%1, %n, %L2), mnemonics (&F, &&), HTML tags and
// entities, option names (--help) and line breaks stay as they are.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    static QString pseudo(const QString& text);
    // Whether a shown text went through pseudo() (wholly or as part of it).
    static bool isPseudo(const QString& text);
};

// Ovelin's catalogue and Qt's own for the user's languages, installed into the application
// for as long as this lives. OVELIN_PSEUDO_LOCALE=1 installs the PseudoTranslator instead.
// The layout runs right to left for a right-to-left language, with or without a catalogue.
class Translations {
public:
    // Needs the QCoreApplication; `locale` is QLocale::system() outside tests.
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The folders searched for ovelin_<lang>.qm: the installed one beside the program
    // (../share/ovelin/translations), then the build tree's.
    static QStringList searchPath();
    // The catalogues installed (file paths), for the doctor and tests.
    QStringList loaded() const { return loaded_; }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QStringList loaded_;
};

} // namespace ovelin
