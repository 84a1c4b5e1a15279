// The printed documents: what a built-in quiz's description and a quiz file
// give the page, how marks are told, and the PDF files themselves as
// poppler's tools read them (page size, fonts, text, and the rendered page
// measured by its pixels).

#include "all_programs.h"
#include "print/crossword_sheet.h"
#include "print/marks_table.h"
#include "print/pdf_output.h"
#include "print/preview_dialog_loader.h"
#include "print/print_preview.h"
#include "print/program_sheet.h"
#include "quizfile/grid_words.h"
#include "quizfile/quiz_document.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <deque>

using namespace quiz;
using namespace quiz::print;

namespace {

const QuizProgram &builtIn(const char *name)
{
    for (const ProgramEntry &entry : allPrograms())
        if (QByteArray(entry.name) == name)
            return *entry.program;
    qFatal("no program %s", name);
}

// "По вертикали: 1 2 3" for each group, the keyword's as "Ключевое слово: 0".
QStringList groupsOf(const PrintedQuiz &quiz)
{
    QStringList groups;
    for (const ClueGroup &group : quiz.groups) {
        QStringList numbers;
        for (const PrintedClue &clue : group.clues)
            numbers << QString::number(clue.number);
        groups << QStringLiteral("%1: %2").arg(group.heading, numbers.join(u' '));
    }
    return groups;
}

const PrintedClue *clueOf(const PrintedQuiz &quiz, const QString &heading, int number)
{
    for (const ClueGroup &group : quiz.groups)
        if (group.heading == heading)
            for (const PrintedClue &clue : group.clues)
                if (clue.number == number)
                    return &clue;
    return nullptr;
}

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The squares of a rendered grid: light areas (white or the keyword's grey)
// enclosed by dark lines, nearly square, each side from low to high pixels
// (less the lines' width). Letters and numbers inside leave a square whole.
int squaresOn(const QImage &page, double low, double high)
{
    const int width = page.width();
    const int height = page.height();
    const auto light = [&](int x, int y) { return page.constScanLine(y)[x] >= 160; };
    std::vector<bool> seen(std::size_t(width * height));
    int squares = 0;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[std::size_t(y0 * width + x0)] || !light(x0, y0))
                continue;
            QRect box(x0, y0, 1, 1);
            std::vector<QPoint> stack{{x0, y0}};
            seen[std::size_t(y0 * width + x0)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (next.x() >= 0 && next.y() >= 0 && next.x() < width && next.y() < height
                        && !seen[std::size_t(next.y() * width + next.x())] && light(next.x(), next.y())) {
                        seen[std::size_t(next.y() * width + next.x())] = true;
                        stack.push_back(next);
                    }
            }
            const int lines = 3;  // pixels of the two half lines around a square, and rounding
            const bool sized = box.width() >= low - lines && box.width() <= high && box.height() >= low - lines
                               && box.height() <= high && std::abs(box.width() - box.height()) <= 2;
            // Drawn by lines all round: black on the middle of each side.
            const auto dark = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < width && y < height && page.constScanLine(y)[x] < 100;
            };
            const QPoint middle = box.center();
            if (sized && dark(box.left() - 1, middle.y()) && dark(box.right() + 1, middle.y())
                && dark(middle.x(), box.top() - 1) && dark(middle.x(), box.bottom() + 1))
                ++squares;
        }
    return squares;
}

// A barred grid as a reader makes it: "ток" across ends at a bar before
// "и", and two words go down from the row's ends.
quizfile::Crossword barredCrossword()
{
    quizfile::Crossword crossword;
    crossword.title = QStringLiteral("Бруски");
    crossword.width = 4;
    crossword.height = 2;
    const QString letters = QStringLiteral("токио##л");
    for (const QChar letter : letters)
        crossword.squares.push_back({.open = letter != u'#', .block = letter == u'#', .letter = letter});
    crossword.at(0, 0).number = 1;
    crossword.at(0, 3).number = 2;
    crossword.at(0, 2).barRight = true;
    crossword.clues = {{1, true, QStringLiteral("Бежит по проводам"), {}},
                       {1, false, QStringLiteral("Указывает на предмет"), {}},
                       {2, false, QStringLiteral("Донный осадок"), {}}};
    crossword.words = quizfile::gridWords(crossword);
    return crossword;
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marks_data();
    void marks();
    void builtInSheets_data();
    void builtInSheets();
    void barredFile();
    void filePictures();
    void printCommand();
#ifdef QUIZ_PREVIEW_MODULE
    void previewModule_data();
    void previewModule();
#endif
    void pdfPages_data();
    void pdfPages();

private:
    QTemporaryDir scratch_;
    std::deque<quizfile::LoadedQuiz> files_;
};

void PrintTest::marks_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("bands_from_and_below")
        << "quiz_weather_riddles"
        << QStringList{"5 — от 26 верных клеток из 27", "4 — от 22 до 25 верных клеток из 27",
                       "3 — от 18 до 21 верной клетки из 27", "2 — не больше 17 верных клеток из 27"};
    QTest::addRow("single_scores") << "quiz_space_keyword"
                                   << QStringList{"5 — 7 верных клеток из 7", "4 — 6 верных клеток из 7",
                                                  "3 — от 4 до 5 верных клеток из 7",
                                                  "2 — не больше 3 верных клеток из 7"};
    QTest::addRow("whole_words") << "seasons.ipuz"
                                 << QStringList{"5 — 4 верных слова из 4", "4 — 3 верных слова из 4",
                                                "3 — 2 верных слова из 4", "2 — не больше 1 верного слова из 4"};
}

void PrintTest::marks()
{
    QFETCH(QString, program);
    QFETCH(QStringList, lines);
    QCOMPARE(marksTable(builtIn(program.toLatin1().constData())), lines);
}

void PrintTest::builtInSheets_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("keyword");      // the keyword group's answer
    QTest::addColumn<QString>("firstAnswer");  // of the first clue; empty where the quiz does not know it
    QTest::addColumn<QList<int>>("pictures");  // clues whose picture is printed
    QTest::addColumn<QString>("sampleClue");   // a clue's text, "heading|number|text"
    QTest::addRow("keyword_column") << "quiz_space_keyword"
                                    << QStringList{"По горизонтали: 1 2 3 4 5 6", "Ключевое слово: 0"} << "спираль"
                                    << "" << QList<int>{}
                                    << "Ключевое слово|0|название советского проекта многоразовой АКС.";
    // Clue 6 goes across or down from its square: like the others, down.
    QTest::addRow("portraits") << "quiz_space_portraits"
                               << QStringList{"По вертикали: 1 2 3 4 5 6 7 8", "Ключевое слово: 0"} << "турбинер"
                               << "" << QList<int>{3, 6, 8} << "По вертикали|6|Первый \"пешеход\" космоса (см. фото).";
    QTest::addRow("numbers_beside_the_grid")
        << "quiz_lamps" << QStringList{"По горизонтали: 1 2 3 4 5 6 7 8 9 10", "Ключевые слова: 0"}
        << "электрическое, освещение"
        << "джоуль" << QList<int>{} << "По горизонтали|10|Газ, применяемый для заполнения ламп накаливания.";
    QTest::addRow("numbers_in_cells") << "quiz_weather_riddles"
                                      << QStringList{"По горизонтали: 1 2 3 4 5 6", "Ключевое слово: 0"} << "осадки"
                                      << "роса" << QList<int>{}
                                      << "По горизонтали|2|Он слетает белой стаей и сверкает на лету. Он звездой "
                                         "прохладной тает на ладони и во рту.";
}

void PrintTest::builtInSheets()
{
    QFETCH(QString, program);
    QFETCH(QStringList, groups);
    QFETCH(QString, keyword);
    QFETCH(QString, firstAnswer);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, sampleClue);
    const PrintedQuiz quiz = printedQuiz(builtIn(program.toLatin1().constData()));
    QCOMPARE(groupsOf(quiz), groups);
    QCOMPARE(quiz.groups.back().clues.front().answer, keyword);
    QCOMPARE(quiz.groups.front().clues.front().answer, firstAnswer);
    QList<int> printedPictures;
    for (const PrintedClue &clue : quiz.groups.front().clues)
        if (!clue.picture.isNull())
            printedPictures << clue.number;
    QCOMPARE(printedPictures, pictures);
    const QStringList sample = sampleClue.split(u'|');
    const PrintedClue *clue = clueOf(quiz, sample[0], sample[1].toInt());
    QVERIFY(clue);
    QCOMPARE(clue->text, sample[2]);
    // Nothing the pupil writes is printed on the sheet: the weather riddles'
    // clue numbers go to the corners, the lamps' keyword letters stay.
    for (const PrintedSquare &square : quiz.grid.squares)
        QVERIFY2(square.given.isEmpty() || program == "quiz_lamps", qPrintable(square.given));
}

void PrintTest::barredFile()
{
    // As the editor prints it: the marks from the crossword's own bands.
    const PrintedQuiz quiz = printedQuiz(barredCrossword(), QString());
    QCOMPARE(quiz.marks.front(), QStringLiteral("5 — 6 верных клеток из 6"));
    QCOMPARE(quiz.title, QStringLiteral("Бруски"));
    QVERIFY(quiz.grid.at(0, 2).barRight);
    QVERIFY(quiz.grid.at(1, 1).block);
    QCOMPARE(groupsOf(quiz), (QStringList{"По горизонтали: 1", "По вертикали: 1 2"}));
    // The across word ends at the bar, not with the row.
    QCOMPARE(clueOf(quiz, "По горизонтали", 1)->answer, QStringLiteral("ток"));
    QCOMPARE(clueOf(quiz, "По вертикали", 2)->answer, QStringLiteral("ил"));
}

// A picture beside the quiz file is printed with its clue; one outside its
// folder is not read at all, whatever the file (or the editor) names.
void PrintTest::filePictures()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("урок")));
    const QString folder = root.filePath(QStringLiteral("урок"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder + QStringLiteral("/провод.png")));
    QVERIFY(picture.save(root.filePath(QStringLiteral("чужая.png"))));
    quizfile::Crossword crossword = barredCrossword();
    crossword.clues[0].picture = QStringLiteral("провод.png");
    crossword.clues[1].picture = QStringLiteral("../чужая.png");
    crossword.clues[2].picture = root.filePath(QStringLiteral("чужая.png"));
    const PrintedQuiz quiz = printedQuiz(crossword, folder);
    QCOMPARE(clueOf(quiz, "По горизонтали", 1)->picture.size(), QSize(40, 30));
    QVERIFY(clueOf(quiz, "По вертикали", 1)->picture.isNull());
    QVERIFY(clueOf(quiz, "По вертикали", 2)->picture.isNull());
}

// Ctrl+P and the context menu open the preview of the sheet, which shows
// the key when chosen; the quiz is made once however often it is printed.
void PrintTest::printCommand()
{
    QWidget window;
    int made = 0;
    QAction *print = addPrintCommand(window, [&] {
        ++made;
        return printedQuiz(builtIn("quiz_lamps"));
    });
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(window.actions().contains(print));
    QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);

    QStringList seen;  // the copy shown and its pages, each time the preview opens
    const auto lookAndClose = [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *pages = dialog->findChild<QPrintPreviewWidget *>();
        auto *choice = dialog->findChild<QComboBox *>(QStringLiteral("copyChoice"));
        QVERIFY(pages && choice);
        QTRY_COMPARE(pages->pageCount(), 1);
        seen << choice->currentText();
        choice->setCurrentIndex(1);
        QCOMPARE(pages->pageCount(), 1);
        seen << choice->currentText();
        dialog->reject();
    };
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, &window, lookAndClose);
        print->trigger();
    }
    QCOMPARE(seen, (QStringList{"Лист ученика", "Ответы для учителя", "Лист ученика", "Ответы для учителя"}));
    QCOMPARE(made, 1);
}

#ifdef QUIZ_PREVIEW_MODULE
// The preview module is loaded from its folder, and anything else in its
// place is told, never called.
void PrintTest::previewModule_data()
{
    // What lies in a folder of its own under the module's name ("": the
    // program's own folder, with the module), and what the message says
    // ("": loaded).
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("fault");

    QTest::addRow("beside_the_program") << QString() << QString();
    QTest::addRow("missing") << "nothing"
                             << "Не найден модуль печати";
    QTest::addRow("not_a_library") << "text"
                                   << "не загружается";
    QTest::addRow("another_library") << "other"
                                     << "не от этой программы";
}

void PrintTest::previewModule()
{
    QFETCH(QString, content);
    QFETCH(QString, fault);
    QString place = QCoreApplication::applicationDirPath();
    if (!content.isEmpty()) {
        place = scratch_.filePath(content);
        QVERIFY(QDir().mkpath(place));
        const QString path = QDir(place).filePath(previewDialogFileName());
        if (content == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library\n");
        } else if (content == "other") {
            // A library this process has loaded already, so that it is not
            // loaded twice: it has no entry of ours.
            const QString core = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
            QVERIFY(QFile::link(core, path));
        }
    }
    const FoundPreviewDialog found = loadPreviewDialog({place});
    QCOMPARE(found.show != nullptr, fault.isEmpty());
    if (fault.isEmpty())
        QVERIFY2(found.fault.isEmpty(), qPrintable(found.fault));
    else
        QVERIFY2(found.fault.contains(fault) && found.fault.contains(QDir::toNativeSeparators(place)),
                 qPrintable(found.fault));
}
#endif

void PrintTest::pdfPages_data()
{
    QTest::addColumn<const PrintedQuiz *>("quiz");
    QTest::addColumn<int>("pages");  // 0: more than one
    static std::deque<PrintedQuiz> quizzes;
    for (const ProgramEntry &entry : quizPrograms())
        QTest::addRow("%s", entry.name) << static_cast<const PrintedQuiz *>(
            &quizzes.emplace_back(printedQuiz(*entry.program)))
                                        << 1;
    // The examples, files as other tools write them (bars, entities, linked
    // clues, a dense 15 x 15 grid with 140 clues), and the largest grid with
    // 66 clues: those two go on to more pages.
    QStringList files;
    for (const QString &folder : {QStringLiteral(QUIZ_EXAMPLES_DIR), QStringLiteral(QUIZ_FIXTURES_DIR)})
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            files << QDir(folder).filePath(name);
    files << QStringLiteral(QUIZ_PRINT_FIXTURES_DIR "/largest.ipuz");
    for (const QString &file : files) {
        files_.push_back(quizfile::loadQuizFile(file));
        QVERIFY2(files_.back().document, qPrintable(files_.back().faults.join(u'\n')));
        QTest::addRow("%s", qPrintable(QFileInfo(file).fileName()))
            << static_cast<const PrintedQuiz *>(&quizzes.emplace_back(printedQuiz(files_.back())))
            << (file.endsWith(QStringLiteral("largest.ipuz")) || file.endsWith(QStringLiteral("dense_15x15.ipuz")) ? 0
                                                                                                                   : 1);
    }
}

void PrintTest::pdfPages()
{
    for (const char *tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1 (poppler-utils)").arg(QLatin1String(tool))));
    QFETCH(const PrintedQuiz *, quiz);
    QFETCH(int, pages);
    const QString base = scratch_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QStringList answers;
    for (const ClueGroup &group : quiz->groups)
        for (const PrintedClue &clue : group.clues)
            for (const QString &answer : clue.answer.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                answers << answer;
    int openSquares = 0;
    for (const PrintedSquare &square : quiz->grid.squares)
        openSquares += square.open ? 1 : 0;

    for (const Copy copy : {Copy::PupilSheet, Copy::TeacherKey}) {
        const QString pdf = base + (copy == Copy::PupilSheet ? QStringLiteral(".pdf") : QStringLiteral("_key.pdf"));
        QCOMPARE(writePdf(*quiz, copy, pdf), QString());

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpression a4(QStringLiteral("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"));
        QVERIFY2(info.contains(a4), qPrintable(info));
        const int printed = QRegularExpression(QStringLiteral("Pages: +(\\d+)\\n")).match(info).captured(1).toInt();
        QVERIFY2(pages ? printed == pages : printed > 1, qPrintable(info));

        // Every font embedded: the "emb" column says yes on every line.
        const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+$"))),
                     qPrintable(font));

        // The text in reading order, its line breaks as spaces.
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(quiz->title), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("Фамилия, имя")), copy == Copy::PupilSheet);
        for (const QString &mark : quiz->marks)
            QVERIFY2(text.contains(mark), qPrintable(mark));
        for (const ClueGroup &group : quiz->groups) {
            const qsizetype heading = text.indexOf(group.heading);
            for (const PrintedClue &clue : group.clues)
                if (copy == Copy::PupilSheet && !clue.text.isEmpty()) {
                    const QString numbered = (clue.number ? QStringLiteral("%1. ").arg(clue.number) : QString())
                                             + clue.text.simplified();
                    QVERIFY2(heading >= 0 && text.indexOf(numbered, heading) > heading, qPrintable(numbered));
                }
        }
        // Every answer in the key, none on the sheet (where a title may
        // hold one: «Зима и праздники»).
        const QString body = QString(text).remove(quiz->title);
        for (const QString &answer : answers) {
            const QRegularExpression word(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(answer)),
                                          QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(body.contains(word) == (copy == Copy::TeacherKey), qPrintable(answer));
        }

        // The pages at 100 dpi: nothing outside the margins, and the grid's
        // squares, each a light area 7 to 12 mm a side inside dark lines, all
        // on the first page.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"), pdf, base});
        for (int number = 1; number <= printed; ++number) {
            const QString name
                = QStringLiteral("%1-%2.pgm").arg(base).arg(number, printed >= 10 ? 2 : 1, 10, QChar(u'0'));
            const QImage page = QImage(name).convertToFormat(QImage::Format_Grayscale8);
            QVERIFY2(!page.isNull(), qPrintable(name));
            const double dots = 100 / 25.4;
            const int margin = int(15 * dots) - 1;
            const QRect inside
                = QRect(0, 0, page.width(), page.height()).marginsRemoved(QMargins(margin, margin, margin, margin));
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (!inside.contains(x, y) && page.constScanLine(y)[x] < 250)
                        QFAIL(qPrintable(
                            QStringLiteral("page %1: ink outside the margins at %2, %3").arg(number).arg(x).arg(y)));
            QCOMPARE(squaresOn(page, 7 * dots, 12 * dots), number == 1 ? openSquares : 0);
        }
    }
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
