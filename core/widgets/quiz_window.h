#pragma once
// The window built from a form: every control of the description as a Qt
// widget, in its place, stacking and keyboard order. It lends the grading
// engine the pupil's answers, shows a mark on request and says so, and
// reports clicks; what a click means is the host's business.
//
// The form is not copied: the window and its controls refer to it for as
// long as they live, so it must outlive the window.

#include "model/form_spec.h"
#include "model/quiz_program.h"
#include "model/grading.h"
#include "model/twips.h"
#include "widgets/crossword_grid.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quiz {

class QuizWindow : public QWidget, public AnswerSheet {
    Q_OBJECT
public:
    // Where the crossword's words are given (a quiz file), one grid widget
    // draws all the cells and takes the keys (widgets/crossword_grid.h);
    // else each cell is a text box of its own. The words must outlive the
    // window too. beforeControls, where given, is called once the window
    // has its flags, title, size, colours and font, before any control is
    // built (the host asks the window manager for the frame then).
    QuizWindow(const FormSpec &form, Resolution dpi, std::span<const GridWord> words = {},
               const std::function<void(QuizWindow &)> &beforeControls = {});

    const FormSpec &form() const { return form_; }
    Resolution resolution() const { return dpi_; }
    // The widget built for the control at that position in the form (the
    // grid for its cells), or nullptr.
    QWidget *control(ControlIndex index) const;
    // The widget of the control with that name and, for an element of a
    // control array, that array index; nullptr when there is none.
    QWidget *control(std::string_view name, std::optional<int> arrayIndex = std::nullopt) const;
    // Focusable controls in keyboard order.
    const std::vector<QWidget *> &focusOrder() const { return focusOrder_; }
    QRect toPixels(const ControlSpec &control) const;
    // The one widget of the cells, where the words are given; else nullptr.
    CrosswordGrid *grid() const { return grid_; }
    // The grid's cell that control is; -1 where it is no cell of a grid.
    int gridCell(ControlIndex control) const { return grid_ ? grid_->cellOf(control) : -1; }

    /// Current text of a TextBox or caption of a Label; empty for others.
    QString text(ControlIndex index) const;
    QString text(std::string_view name) const;
    bool matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const override;
    /// Replaces a TextBox's text or a Label's caption.
    void setText(ControlIndex index, std::u16string_view text);
    void setText(std::string_view name, std::u16string_view text);

    /// Shows the mark on the display (a Label or TextBox), and says so with
    /// markShown, even when the display already showed that mark.
    void showMark(ControlIndex display, std::u16string_view mark);
    /// Marks these cells wrong until the pupil changes them, and says how
    /// many with mistakesShown.
    void showMistakes(std::span<const ControlIndex> cells);

Q_SIGNALS:
    // A CommandButton or Image was clicked.
    void clicked(quiz::ControlIndex control);
    // The display now shows this mark.
    void markShown(quiz::ControlIndex display, const QString &mark);
    // So many cells were marked wrong; the mark that follows goes with it.
    void mistakesShown(int count);

private:
    void buildChildren(std::string_view parentName, QWidget *parentWidget);
    void createGrid(QWidget *parent);
    std::vector<GridShape> shapesUnderCells() const;
    QWidget *createControl(ControlIndex index, QWidget *parent);
    void chainFocus();

    const FormSpec &form_;
    Resolution dpi_;
    std::vector<QWidget *> widgets_;  // one per control of the description, same order
    std::vector<QWidget *> focusOrder_;
    std::span<const GridWord> words_;  // where given, the cells are one grid
    CrosswordGrid *grid_ = nullptr;
    std::vector<GridShape> gridShapes_;  // the shapes the grid draws under its cells
};

}  // namespace quiz
