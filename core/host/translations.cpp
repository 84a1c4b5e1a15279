#include "host/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quiz {

namespace {

// Where the build puts the compiled translations (cmake/QuizTranslations.cmake).
const QString compiledIn = QStringLiteral(":/quiz/translations");

}  // namespace

bool loadToolkitTexts(QTranslator &translator, const QLocale &language)
{
    const QString catalogue = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    return translator.load(language, catalogue, separator, compiledIn)
           || translator.load(language, catalogue, separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installCommandLineTranslations()
{
    auto *own = new QTranslator(QCoreApplication::instance());
    // The first of the user's languages that the program has, English
    // included: a preference for English before another language is kept.
    if (!own->load(QLocale::system(), QStringLiteral("quiz"), QStringLiteral("_"), compiledIn)) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Qt's texts (the parser's own options and faults) in that language,
    // not in another of the user's list.
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    if (loadToolkitTexts(*toolkit, QLocale(own->language())))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
}

}  // namespace quiz
