// The command line in the user's language: the programs' own texts and Qt's
// (the parser's options and faults) in Russian under a Russian locale, in
// English otherwise, never the two mixed; the window's language does not
// follow the locale, so only the command line is checked here.

#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program with no display and only the row's language settings.
Run run(const QString &program, const QStringList &arguments, const QStringList &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

const QString player = QStringLiteral(QUIZ_PLAYER);
const QString editor = QStringLiteral(QUIZ_EDITOR);
const QString builtIn = QStringLiteral(QUIZ_BUILT_IN);

}  // namespace

class CommandLineLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpAndFaults_data();
    void helpAndFaults();
};

void CommandLineLanguageTest::helpAndFaults_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("settings");
    // Texts --help holds: the program's own and Qt's.
    QTest::addColumn<QStringList>("help");
    // A wrong command line, and what the program says of it on stderr.
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QString>("fault");

    const QStringList playerEnglish{QStringLiteral("Opens a crossword quiz from an ipuz file or a word list."),
                                    QStringLiteral("Displays version information."), QStringLiteral("Usage: "),
                                    QStringLiteral("[options] [file]")};
    const QStringList playerRussian{QStringLiteral("Открывает кроссворд из файла ipuz или из списка слов."),
                                    QStringLiteral("Показать сведения о версии."), QStringLiteral("Использование: "),
                                    QStringLiteral("[параметры] [файл]")};
    const QStringList bogus{QStringLiteral("--bogus")};
    QTest::addRow("player_c") << player << QStringList{QStringLiteral("LANG=C")} << playerEnglish << bogus
                              << QStringLiteral("quiz_player: Unknown option 'bogus'.");
    QTest::addRow("player_unset") << player << QStringList{} << playerEnglish << bogus
                                  << QStringLiteral("quiz_player: Unknown option 'bogus'.");
    QTest::addRow("player_en_us") << player << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << playerEnglish
                                  << QStringList{QStringLiteral("a.ipuz"), QStringLiteral("b.ipuz")}
                                  << QStringLiteral("quiz_player: give one quiz file (see --help)");
    QTest::addRow("player_ru_ru") << player << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << playerRussian << bogus
                                  << QStringLiteral("quiz_player: Неизвестный параметр «bogus».");
    QTest::addRow("player_ru_ru_own_fault")
        << player << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << playerRussian
        << QStringList{QStringLiteral("--convert"), QStringLiteral("a.crossword")}
        << QStringLiteral(
               "quiz_player: для --convert нужны файл кроссворда и файл ipuz, который записать (см. --help)");
    QTest::addRow("player_language_ru")
        << player << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ru")} << playerRussian
        << QStringList{QStringLiteral("--pdf"), QStringLiteral("лист.pdf")}
        << QStringLiteral("quiz_player: укажите файл кроссворда, который напечатать (см. --help)");
    // The first of the user's languages that the programs have wins, English
    // too: Russian comes second here.
    QTest::addRow("player_language_en_before_ru")
        << player << QStringList{QStringLiteral("LANG=ru_RU.UTF-8"), QStringLiteral("LANGUAGE=en:ru")} << playerEnglish
        << bogus << QStringLiteral("quiz_player: Unknown option 'bogus'.");
    // Qt's texts in the language of the programs' own, not in the user's
    // first, which Qt has and the programs lack.
    QTest::addRow("player_language_de_ru")
        << player << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=de:ru")} << playerRussian
        << bogus << QStringLiteral("quiz_player: Неизвестный параметр «bogus».");
    // A language the programs lack: English, Qt's texts too, though Qt has
    // them in German.
    QTest::addRow("player_de") << player << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << playerEnglish << bogus
                               << QStringLiteral("quiz_player: Unknown option 'bogus'.");

    QTest::addRow("editor_c") << editor << QStringList{QStringLiteral("LANG=C")}
                              << QStringList{QStringLiteral("Makes crossword quizzes"),
                                             QStringLiteral("Displays help on commandline options.")}
                              << QStringList{QStringLiteral("a.ipuz")}
                              << QStringLiteral("quiz_editor: no display to open the window on");
    QTest::addRow("editor_ru_ru") << editor << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")}
                                  << QStringList{QStringLiteral("Составляет кроссворды"),
                                                 QStringLiteral("Вывод справки по параметрам командной строки.")}
                                  << QStringList{QStringLiteral("a.ipuz")}
                                  << QStringLiteral("quiz_editor: нет экрана, на котором открыть окно");

    // A built-in quiz: its title is its own, whatever the language.
    const QStringList pdf{QStringLiteral("--pdf")};
    QTest::addRow("built_in_en_us") << builtIn << QStringList{QStringLiteral("LANG=en_US.UTF-8")}
                                    << QStringList{QStringLiteral("Write the pupil's sheet as a PDF file"),
                                                   QStringLiteral("<OUT.pdf>"), QStringLiteral("Кроссвордик")}
                                    << pdf << QStringLiteral("Missing value after '--pdf'.");
    QTest::addRow("built_in_ru_ru") << builtIn << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")}
                                    << QStringList{QStringLiteral("Записать лист ученика в файл PDF"),
                                                   QStringLiteral("<ФАЙЛ.pdf>"), QStringLiteral("Кроссвордик")}
                                    << pdf << QStringLiteral("Отсутствует значение после «--pdf».");
    // An option it does not know is passed over, and with no display it says
    // so rather than the toolkit aborting.
    QTest::addRow("built_in_unknown_option")
        << builtIn << QStringList{QStringLiteral("LANG=C")}
        << QStringList{QStringLiteral("Write the pupil's sheet as a PDF file")}
        << QStringList{QStringLiteral("--bogus")} << QStringLiteral(": no display to open the window on");
}

void CommandLineLanguageTest::helpAndFaults()
{
    QFETCH(QString, program);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, help);
    QFETCH(QStringList, wrong);
    QFETCH(QString, fault);

    const Run shown = run(program, {QStringLiteral("--help")}, settings);
    QCOMPARE(shown.status, 0);
    for (const QString &text : help)
        QVERIFY2(shown.out.contains(text), qPrintable(shown.out));
    // No heading of the other language's help.
    const bool russian = help.front().front().script() == QChar::Script_Cyrillic;
    const QString other = russian ? QStringLiteral("Options:") : QStringLiteral("Параметры:");
    QVERIFY2(!shown.out.contains(other), qPrintable(shown.out));

    const Run refused = run(program, wrong, settings);
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains(fault), qPrintable(refused.err));
}

QTEST_GUILESS_MAIN(CommandLineLanguageTest)
#include "command_line_language_test.moc"
