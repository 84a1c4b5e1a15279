#pragma once
// The programs' own texts on the command line in the user's language, and
// Qt's texts in the same language: the program's translations are compiled
// in from translations/*.ts; Qt's catalogues come with Qt on Linux and are
// compiled into the Windows programs, which have no Qt installed beside
// them. Another language is another .ts file.

class QLocale;
class QTranslator;

namespace quiz {

// Installs, on the running application, the program's translation for the
// user's language (QLocale::system(): LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG on Unix, the display language on Windows) and Qt's catalogue for the
// same language. The texts are written in English, which is also what is
// shown where the program has no translation for any of the user's
// languages, Qt's texts with it.
void installCommandLineTranslations();

// Loads into translator Qt's own catalogue (qtbase) for the language: the
// one compiled into the program, or else the one installed with Qt.
bool loadToolkitTexts(QTranslator &translator, const QLocale &language);

}  // namespace quiz
