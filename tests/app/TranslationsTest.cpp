#include "app/Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// The pseudo text with its markers, padding and accents taken off again.
QString plain(const QString& pseudo) {
    QString core = pseudo;
    core.remove(0, 1).chop(1);
    while (core.endsWith(QChar(0x00B7)))
        core.chop(1);
    QString out;
    for (const QChar c : core.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

// Every text comes back marked, about 40 % longer, and with its source readable under the
// accents; what code or Qt reads in it stays as it was.
TEST(PseudoTranslator, MarksLengthensAndKeepsWhatCodeReads) {
    const struct {
        const char* source;
        const char* kept; // must be in the result as it is; "" for none
    } rows[] = {
        {"Settings…", ""},
        {"Move %1 up", "%1"},
        {"%n value(s) could not be used: %2", "%n"},
        {"Use %L1 of %L2", "%L2"},
        {"Background &opacity", "&o"},
        {"&Open Desktop && Dock Settings", "&&"},
        {"<b>%1</b><br>%2", "<b>%1</b><br>%2"},
        {"Fish &amp; chips", "&amp;"},
        {"Run \"ovelin --doctor\" in a terminal", "--doctor"},
        {"Two\nlines", "\n"},
        {"100 %", "100 %"},
    };
    for (const auto& row : rows) {
        const QString source = QString::fromUtf8(row.source);
        const QString out = PseudoTranslator::pseudo(source);
        SCOPED_TRACE(out.toStdString());
        EXPECT_TRUE(out.startsWith(QChar(0x27E6)) && out.endsWith(QChar(0x27E7)));
        EXPECT_TRUE(PseudoTranslator::isPseudo(out));
        EXPECT_FALSE(PseudoTranslator::isPseudo(source));
        EXPECT_EQ(plain(out), source);
        if (source.contains(u'e') || source.contains(u'i')) {
            EXPECT_NE(out.mid(1, source.size()), source); // accented, not copied
        }
        if (*row.kept) {
            EXPECT_TRUE(out.contains(QString::fromUtf8(row.kept)));
        }
        qsizetype visible = 0;
        for (const QChar c : source)
            visible += c.isSpace() ? 0 : 1;
        EXPECT_GE(out.size() - 2, source.size() + qsizetype(0.4 * double(visible)));
    }
    EXPECT_EQ(PseudoTranslator::pseudo(QString()), QString());
}

TEST(PseudoTranslator, InstalledItTranslatesEveryTextButQtsLayoutKey) {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    const QString plural = QCoreApplication::translate("Doctor", "%n missing piece(s)", nullptr, 3);
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_TRUE(PseudoTranslator::isPseudo(plural)) << plural.toStdString();
    EXPECT_TRUE(plural.contains(QStringLiteral("3 "))) << plural.toStdString();
    EXPECT_EQ(direction, QStringLiteral("QT_LAYOUT_DIRECTION")); // untranslated: left to right
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Which catalogues a locale gets, and which way its layout runs: a right-to-left language
// mirrors even when neither Ovelin nor Qt has a catalogue for it (Urdu).
TEST(Translations, LoadsTheLocalesCataloguesAndMirrorsRightToLeftLanguages) {
    const struct {
        const char* locale;
        QStringList files; // file names of the catalogues loaded
        Qt::LayoutDirection direction;
    } rows[] = {
        {"en_US", {}, Qt::LeftToRight},
        {"de_DE", {"qtbase_de.qm", "ovelin_de.qm"}, Qt::LeftToRight},
        {"pt_BR", {"qtbase_pt_BR.qm", "ovelin_pt_BR.qm"}, Qt::LeftToRight},
        {"zh_CN", {"qtbase_zh_CN.qm", "ovelin_zh_CN.qm"}, Qt::LeftToRight},
        {"ar_EG", {"qtbase_ar.qm"}, Qt::RightToLeft},
        {"he_IL", {"qtbase_he.qm"}, Qt::RightToLeft},
        {"ur_PK", {}, Qt::RightToLeft},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        QStringList files;
        Qt::LayoutDirection direction;
        {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            const Translations translations{QLocale(QString::fromLatin1(row.locale))};
            for (const QString& path : translations.loaded())
                files << QFileInfo(path).fileName();
            direction = QGuiApplication::layoutDirection();
        }
        EXPECT_EQ(files, row.files);
        EXPECT_EQ(direction, row.direction);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
} // namespace ovelin
