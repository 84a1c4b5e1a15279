#include "host/host.h"

#include "accessibility/accessibility.h"
#include "widgets/picture_view.h"

#include <QCoreApplication>

namespace quiz {

void gradeWindow(QuizWindow &window, const Wiring &wiring, const QuizProgram &program)
{
    if (const GradingResult result = gradeAnswers(wiring.answerKey, program.gradeScale, window, program.scoring);
        result.mark)
        window.showMark(wiring.markDisplay, *result.mark);
}

void exitProgram(QuizWindow &window)
{
    window.hide();
    QCoreApplication::exit(0);
}

void connectProgram(QuizWindow &window, const QuizProgram &program)
{
    std::optional<Wiring> wiring = resolveWiring(program);
    attachAccessibility(window, program.title, wiring);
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
                     });
}

}  // namespace quiz
