#include "host/host.h"

#include "accessibility/accessibility.h"
#include "widgets/clue_highlight.h"
#include "widgets/picture_view.h"
#include "widgets/crossword_grid.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace quiz {

void gradeWindow(QuizWindow &window, const Wiring &wiring, const QuizProgram &program)
{
    if (program.showMistakes) {
        // Each wrong cell once, though two words count it.
        std::vector<ControlIndex> wrong;
        for (const KeyedCell &check : wiring.answerKey)
            if (!window.matches(check.cell, check.expected, program.scoring.comparison)
                && std::find(wrong.begin(), wrong.end(), check.cell) == wrong.end())
                wrong.push_back(check.cell);
        window.showMistakes(wrong);
    }
    if (const GradingResult result = gradeAnswers(wiring.answerKey, program.gradeScale, window, program.scoring);
        result.mark)
        window.showMark(wiring.markDisplay, *result.mark);
}

void exitProgram(QuizWindow &window)
{
    window.hide();
    QCoreApplication::exit(0);
}

void connectClues(QuizWindow &window, const QuizProgram &program, std::unique_ptr<ClueViewAhead> earlyClues)
{
    CrosswordGrid *grid = window.grid();
    QWidget *list = program.clueList.empty() ? nullptr : window.control(program.clueList);
    if (!grid || !list)
        return;
    auto *clues = new ClueHighlight(list, program.words, std::move(earlyClues));
    QObject::connect(grid, &CrosswordGrid::currentWordChanged, clues, &ClueHighlight::highlight);
    QObject::connect(clues, &ClueHighlight::clueClicked, grid, &CrosswordGrid::moveToWord);
}

void restartWindow(QuizWindow &window, const Wiring &wiring)
{
    if (CrosswordGrid *grid = window.grid())
        grid->restart();
    window.showMark(wiring.markDisplay, u"");
}

void connectProgram(QuizWindow &window, const QuizProgram &program, std::unique_ptr<ClueViewAhead> earlyClues)
{
    // A quiz file's program was resolved when its file was checked.
    std::optional<Wiring> wiring = program.wiring ? std::optional(*program.wiring) : resolveWiring(program);
    // The clues first: their list's first view is drawn on another thread
    // from then on (or since before the controls were built), while the rest
    // is wired, placed and shown.
    connectClues(window, program, std::move(earlyClues));
    attachAccessibility(window, program.title, wiring);
    describeWords(window, program.words);
    if (!wiring)
        return;
    // A grading picture does something when clicked: assistive tools, which
    // cannot click, may activate it.
    if (auto *picture = qobject_cast<PictureView *>(window.control(wiring->gradeTrigger)))
        picture->setActivatable(true);
    QObject::connect(&window, &QuizWindow::clicked, &window,
                     [&window, &program, wiring = std::move(*wiring)](ControlIndex clicked) {
                         if (clicked == wiring.gradeTrigger)
                             gradeWindow(window, wiring, program);
                         else if (clicked == wiring.exitControl)
                             exitProgram(window);
                         else if (clicked == wiring.restartControl)
                             restartWindow(window, wiring);
                     });
}

}  // namespace quiz
