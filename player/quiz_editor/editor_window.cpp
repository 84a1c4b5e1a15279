/*
 * Edits a quiz draft through a form, a table and menus, with a live preview beside them. A control
 * never writes the draft in place: edit() hands a changed copy to the document, whose changed
 * signal sets the controls again through followDraft() and starts a short timer. When the timer
 * runs out, rebuild() turns the draft into a built quiz and spreads its document and faults over
 * the preview, the table and the remarks. Saving, printing and the pupil's trial call built(),
 * which does not wait for the timer. Pictures live in a working folder and are copied beside the
 * file on saving.
 */
#include "editor_window.h"

#include "quiz_preview.h"
#include "rows_model.h"

#include "print/crossword_sheet.h"
#include "print/print_preview.h"
#include "quizfile/ipuz_writer.h"
#include "quizfile/quiz_saving.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace quiz::editor {

using namespace quiz::quizfile;

namespace {

const QString programName = QStringLiteral("Конструктор кроссвордов");

// Keys that merge typing in one settings field into one command.
enum FieldKey { TitleKey = 1, KeywordKey, MarksKey, CaptionKey };

// A cell's text box that hands every keystroke to the draft, so the preview
// follows the typing, and leaves the cursor where it is when the draft
// comes back with the same text.
class LiveEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The view asks for one editor per cell opened; the accessible name comes from the model, as a
    // bare text box would tell a screen reader nothing of its row or column.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setAccessibleName(index.data(RowsModel::CellNameRole).toString());
        editor->setFrame(false);
        // textEdited comes from the user's typing alone, not from setText(), so setEditorData()
        // cannot set off another commit. The const_cast is needed because createEditor() is const
        // while emitting a signal is not.
        connect(editor, &QLineEdit::textEdited, this, [this, editor] {
            Q_EMIT const_cast<LiveEditDelegate *>(this)->commitData(editor);
        });
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The cast holds because createEditor() makes nothing but QLineEdit boxes.
        auto *line = static_cast<QLineEdit *>(editor);
        if (const QString text = index.data(Qt::EditRole).toString(); line->text() != text)
            line->setText(text);
    }
};

// The table, where Tab in a cell being edited goes on to the next cell
// typed into (answer, clue, the next row's answer), past the cells that are
// not typed into.
class RowsView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // Qt asks here where to go when Tab or Shift+Tab closes a cell's editor. Tab on the answer of
    // row 2 leads to the clue of row 2, then to the answer of row 3; Shift+Tab goes the same way
    // back. The arrows and other moves keep the table's usual behaviour.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || (action != MoveNext && action != MovePrevious))
            return QTableView::moveCursor(action, modifiers);
        // Each column but the clue counts as the answer, so from a remark Tab goes to the clue of
        // the same row and Shift+Tab to the clue of the row above.
        const bool onClue = current.column() == RowsModel::Clue;
        if (action == MoveNext)
            return onClue ? model()->index(current.row() + 1, RowsModel::Answer)
                          : model()->index(current.row(), RowsModel::Clue);
        return onClue ? model()->index(current.row(), RowsModel::Answer)
                      : model()->index(current.row() - 1, RowsModel::Clue);
    }
};

// A settings field's label, with the key that reaches the field.
QLabel *labelFor(QWidget *field, const QString &text)
{
    auto *label = new QLabel(text);
    label->setBuddy(field);
    // The key mark and the colon are for the eye only: "Н&адпись на кнопке:" is read out as
    // "Надпись на кнопке". remove() changes the string itself, hence the copy.
    field->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}

// Sets a text box's text without moving its cursor when nothing changed.
void keepText(QLineEdit *line, const QString &text)
{
    if (line->text() != text)
        line->setText(text);
}

// The heading put before a fault's text in faultLines(). A fault of the whole draft has no
// heading: the empty string tells faultLines() to show its text alone.
QString fieldName(DraftField field)
{
    switch (field) {
    case DraftField::Title:
        return QStringLiteral("Название");
    case DraftField::Keyword:
        return QStringLiteral("Ключевое слово");
    case DraftField::Direction:
        return QStringLiteral("Направление");
    case DraftField::Counting:
        return QStringLiteral("Что оценивать");
    case DraftField::Marks:
        return QStringLiteral("Оценки");
    case DraftField::CaseMatters:
        return QStringLiteral("Большие буквы");
    case DraftField::YoIsYe:
        return QStringLiteral("Ё и Е");
    case DraftField::GradeCaption:
        return QStringLiteral("Надпись на кнопке");
    case DraftField::Picture:
        return QStringLiteral("Картинка");
    case DraftField::Variant:
        return QStringLiteral("Вариант");
    case DraftField::Whole:
        break;
    }
    return {};
}

// The quiz player beside this program, as installed and as built.
QString playerProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("quiz_player")
#ifdef Q_OS_WIN
                         + QStringLiteral(".exe")
#endif
        ;
    // The installed place is tried before the build tree's sibling folder, and the first
    // executable one wins. An empty result means neither was found, which tryAsPupil() reports.
    for (const QString &candidate : {here.filePath(name), here.filePath(QStringLiteral("../quiz_player/") + name)})
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).absoluteFilePath();
    return {};
}

// Decides the format from the name alone, whatever its case: "A.TXT" is a word list, "a.ipuz" is
// not. An empty path, as a new quiz has, is not a word list either, so a new quiz is treated as
// ipuz.
bool isWordListName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("crossword") || suffix == QLatin1String("txt");
}

}  // namespace

EditorWindow::EditorWindow(QWidget *parent) : QMainWindow(parent)
{
    // The window's questions and messages go through these four callables, and the methods below
    // rely only on what they return: askToSave gives a QMessageBox button as an int, and the two
    // file questions give a path, empty when the user cancels.
    tell = [this](const QString &title, const QString &text) { QMessageBox::warning(this, title, text); };
    askToSave = [this](const QString &title, const QString &text) {
        return int(QMessageBox::question(this, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                         QMessageBox::Save));
    };
    askForFile = [this](bool save, const QString &suggested) {
        const QString filters = QStringLiteral("Кроссворды (*.ipuz *.crossword *.txt);;Все файлы (*)");
        const QString saveFilters = QStringLiteral("Кроссворд ipuz (*.ipuz);;Список слов (*.crossword)");
        return save ? QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить кроссворд"), suggested, saveFilters)
                    : QFileDialog::getOpenFileName(this, QStringLiteral("Открыть кроссворд"), suggested, filters);
    };
    askForPicture = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Картинка"),
                                            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                            QStringLiteral("Картинки (*.png *.jpg *.jpeg)"));
    };

    // Each change of the draft starts the 150 ms again, so letters typed 100 ms apart cause one
    // rebuild, 150 ms after the last of them, rather than one for each letter.
    rebuildSoon_.setSingleShot(true);
    rebuildSoon_.setInterval(150);
    connect(&rebuildSoon_, &QTimer::timeout, this, &EditorWindow::rebuild);

    auto *left = new QWidget;
    auto *column = new QVBoxLayout(left);
    column->addWidget(buildSettings());
    table_ = new RowsView;
    rows_ = new RowsModel(document_, this);
    table_->setModel(rows_);
    // The view does not take ownership of its delegate, so the table is made its parent as well.
    table_->setItemDelegate(new LiveEditDelegate(table_));
    table_->setAccessibleName(QStringLiteral("Ответы и вопросы"));
    // Tab leaves the table for the next control; arrows move in it, and
    // typing or Enter edits the cell.
    table_->setTabKeyNavigation(false);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The header has sections to set only once the model is in place, so these calls must stay
    // after setModel().
    table_->horizontalHeader()->setSectionResizeMode(RowsModel::Clue, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(RowsModel::Letter, QHeaderView::ResizeToContents);
    table_->setColumnWidth(RowsModel::Answer, 100);
    table_->setColumnWidth(RowsModel::Picture, 70);
    table_->setColumnWidth(RowsModel::Remark, 140);
    table_->verticalHeader()->hide();
    // Typing into the table starts at the first answer.
    connect(rows_, &QAbstractItemModel::rowsInserted, this, [this] {
        // A current cell is left alone, so rows that appear while the teacher is working do not
        // move the cursor.
        if (!table_->currentIndex().isValid())
            table_->setCurrentIndex(rows_->index(0, RowsModel::Answer));
    });
    // The picture cell is not typed into: activating it, by Enter or a double click on most
    // platforms, asks for a picture file instead.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex &index) {
        if (index.column() == RowsModel::Picture)
            choosePicture(index.row());
    });
    auto *tableLabel = new QLabel(QStringLiteral("&Таблица ответов и вопросов:"));
    tableLabel->setBuddy(table_);
    column->addWidget(tableLabel);
    column->addWidget(table_, 1);
    remarks_ = new QLabel;
    remarks_->setWordWrap(true);
    // The remarks can be reached, selected and copied from the keyboard. These flags set a focus
    // policy of their own that leaves Tab out, so setFocusPolicy() has to come after them.
    remarks_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    remarks_->setFocusPolicy(Qt::TabFocus);
    remarks_->setAccessibleName(QStringLiteral("Замечания"));
    remarks_->setStyleSheet(QStringLiteral("color: #a01010"));
    column->addWidget(remarks_);

    preview_ = new QuizPreview;
    auto *splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(preview_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    buildMenus();
    // Needs the controls that buildSettings() made above.
    connectSettings();

    connect(&document_, &DraftDocument::changed, this, &EditorWindow::followDraft);
    connect(&document_.history(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    // The plain program name stands until updateTitle() first puts a quiz's name in the title.
    QWidget::setWindowTitle(programName);
    splitter->setSizes({560, 660});
    const QSize room = screen()->availableSize();
    // Never larger than the screen allows, with 40 pixels of height left for the window's frame:
    // 1024 by 768 of free room gives a window of 1024 by 728.
    resize(std::min(room.width(), 1260), std::min(room.height() - 40, 820));
    // The document already holds an empty draft, but only reset() emits changed. It must come
    // after the connections above, as that signal fills the controls and starts the first rebuild.
    document_.reset(emptyDraft());
}

EditorWindow::~EditorWindow()
{
    // The table and a cell being edited go while the draft they write to is
    // still there: a closing editor hands in its text.
    table_->setCurrentIndex({});
    // takeCentralWidget() hands ownership to the caller, hence the delete. Left to the base class,
    // the widgets would be destroyed only after this class's members, the document among them.
    delete takeCentralWidget();
}

// Makes the controls empty: followDraft() fills them and connectSettings() ties them to the draft.
// Only the buttons are connected here.
QWidget *EditorWindow::buildSettings()
{
    auto *settings = new QWidget;
    auto *form = new QFormLayout(settings);
    form->setContentsMargins(0, 0, 0, 0);
    title_ = new QLineEdit;
    form->addRow(labelFor(title_, QStringLiteral("&Название:")), title_);
    kind_ = new QComboBox;
    // The order of the entries is a rule: connectSettings() and followDraft() both take index 0
    // for the keyword kind and 1 for the free one.
    kind_->addItems({QStringLiteral("с ключевым словом"), QStringLiteral("свободный: любые слова")});
    form->addRow(labelFor(kind_, QStringLiteral("&Вид кроссворда:")), kind_);

    keywordRow_ = new QWidget;
    auto *keywordLine = new QHBoxLayout(keywordRow_);
    keywordLine->setContentsMargins(0, 0, 0, 0);
    keyword_ = new QLineEdit;
    direction_ = new QComboBox;
    // Index 0 must stay the downward direction, as connectSettings() and followDraft() translate
    // it to and from keywordDown.
    direction_->addItems({QStringLiteral("по вертикали"), QStringLiteral("по горизонтали")});
    keywordLine->addWidget(keyword_, 1);
    keywordLine->addWidget(labelFor(direction_, QStringLiteral("&идёт:")));
    keywordLine->addWidget(direction_);
    form->addRow(labelFor(keyword_, QStringLiteral("Ключевое &слово:")), keywordRow_);

    variantRow_ = new QWidget;
    auto *variantLine = new QHBoxLayout(variantRow_);
    variantLine->setContentsMargins(0, 0, 0, 0);
    variant_ = new QLabel;
    auto *another = new QPushButton(QStringLiteral("&Другой вариант"));
    // Read out of its place in the form, the short caption would not say what there is another
    // variant of.
    another->setAccessibleName(QStringLiteral("Другой вариант расположения слов"));
    connect(another, &QPushButton::clicked, this, &EditorWindow::nextVariant);
    variantLine->addWidget(variant_);
    variantLine->addWidget(another);
    variantLine->addStretch(1);
    form->addRow(QStringLiteral("Сетка:"), variantRow_);

    counting_ = new QComboBox;
    // The entries must keep the order of the Counting values: followDraft() uses the value itself
    // as the index, and connectSettings() has a table in this same order.
    counting_->addItems({QStringLiteral("все клетки"), QStringLiteral("клетки ключевого слова"), QStringLiteral("целые слова")});
    form->addRow(labelFor(counting_, QStringLiteral("&Что оценивать:")), counting_);
    marks_ = new QLineEdit;
    marks_->setPlaceholderText(QStringLiteral("5 от 90%, 4 от 70%, 3 от 50%, 2 от 0"));
    form->addRow(labelFor(marks_, QStringLiteral("&Оценки:")), marks_);
    auto *letters = new QWidget;
    auto *lettersLine = new QHBoxLayout(letters);
    lettersLine->setContentsMargins(0, 0, 0, 0);
    caseMatters_ = new QCheckBox(QStringLiteral("&Большие буквы важны"));
    yoIsYe_ = new QCheckBox(QStringLiteral("«&Ё» и «е» — одна буква"));
    lettersLine->addWidget(caseMatters_);
    lettersLine->addWidget(yoIsYe_);
    lettersLine->addStretch(1);
    form->addRow(QStringLiteral("Буквы:"), letters);
    caption_ = new QLineEdit;
    // The hint is read from a newly made Crossword, so it follows that type's default caption
    // without a second copy of the text here.
    caption_->setPlaceholderText(Crossword().gradeCaption);
    form->addRow(labelFor(caption_, QStringLiteral("Н&адпись на кнопке:")), caption_);

    auto *pictureRow = new QWidget;
    auto *pictureLine = new QHBoxLayout(pictureRow);
    pictureLine->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel;
    auto *choose = new QPushButton(QStringLiteral("В&ыбрать…"));
    choose->setAccessibleName(QStringLiteral("Выбрать картинку ко всему кроссворду"));
    auto *drop = new QPushButton(QStringLiteral("&Убрать"));
    drop->setAccessibleName(QStringLiteral("Убрать картинку ко всему кроссворду"));
    // Row -1 stands for the whole quiz's picture, here and in dropPicture().
    connect(choose, &QPushButton::clicked, this, [this] { choosePicture(-1); });
    connect(drop, &QPushButton::clicked, this, [this] { dropPicture(-1); });
    pictureLine->addWidget(picture_, 1);
    pictureLine->addWidget(choose);
    pictureLine->addWidget(drop);
    form->addRow(QStringLiteral("Картинка ко всему кроссворду:"), pictureRow);
    return settings;
}

// Ties each control to one edit of the draft. The text boxes pass a field key, so typing on in one
// box is a single Undo step; a choice in a list or a check box passes none and is a step of its
// own.
void EditorWindow::connectSettings()
{
    connect(title_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit([&](QuizDraft &draft) { draft.title = text; }, QStringLiteral("название"), TitleKey);
    });
    connect(kind_, &QComboBox::activated, this, [this](int index) {
        edit(
            [&](QuizDraft &draft) {
                // The kind is set first so that fitRowsToKeyword() sees the new one. Both happen
                // within one edit(), so a single Undo takes back the kind and the rows together.
                draft.kind = index == 0 ? DraftKind::Keyword : DraftKind::FreeForm;
                fitRowsToKeyword(draft);
            },
            QStringLiteral("вид кроссворда"));
    });
    connect(keyword_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit(
            [&](QuizDraft &draft) {
                // A space typed after "кот" is trimmed off again. If fitting the rows then changes
                // nothing either, the draft is equal to the old one, no signal comes back, and the
                // box keeps the space for the letters that follow.
                draft.keyword = text.trimmed();
                fitRowsToKeyword(draft);
            },
            QStringLiteral("ключевое слово"), KeywordKey);
    });
    connect(direction_, &QComboBox::activated, this, [this](int index) {
        edit([&](QuizDraft &draft) { draft.keywordDown = index == 0; }, QStringLiteral("направление"));
    });
    connect(counting_, &QComboBox::activated, this, [this](int index) {
        // Turns the list's index into its value, so it must match the entries added in
        // buildSettings().
        static constexpr Counting countings[] = {Counting::EveryCell, Counting::KeywordCells, Counting::WholeWords};
        edit([&](QuizDraft &draft) { draft.counting = countings[index]; }, QStringLiteral("что оценивать"));
    });
    connect(marks_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit([&](QuizDraft &draft) { draft.marks = text; }, QStringLiteral("оценки"), MarksKey);
    });
    connect(caseMatters_, &QCheckBox::clicked, this, [this](bool on) {
        edit([&](QuizDraft &draft) { draft.caseMatters = on; }, QStringLiteral("большие буквы"));
    });
    connect(yoIsYe_, &QCheckBox::clicked, this, [this](bool on) {
        edit([&](QuizDraft &draft) { draft.yoIsYe = on; }, QStringLiteral("ё и е"));
    });
    connect(caption_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit([&](QuizDraft &draft) { draft.gradeCaption = text; }, QStringLiteral("надпись на кнопке"), CaptionKey);
    });
}

void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("&Новый"), QKeySequence::New, this, [this] { newQuiz(); });
    file->addAction(QStringLiteral("&Открыть…"), QKeySequence::Open, this, [this] { openAsked(); });
    file->addAction(QStringLiteral("&Сохранить"), QKeySequence::Save, this, [this] { save(); });
    file->addAction(QStringLiteral("Сохранить &как…"), QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Печать…"), QKeySequence::Print, this, [this] { printQuiz(); });
    file->addSeparator();
    // Leaves through close(), so closeEvent() still asks about unsaved changes.
    file->addAction(QStringLiteral("В&ыход"), QKeySequence::Quit, this, [this] { close(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    // The stack keeps both actions enabled or greyed as needed and adds the command's name to the
    // prefix: after a change of title the menu reads "Отменить название". That is why the names
    // given to edit() are written as such endings.
    QAction *undo = document_.history().createUndoAction(this, QStringLiteral("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = document_.history().createRedoAction(this, QStringLiteral("Повторить"));
    // Ctrl+Y works on every platform, beside whatever keys the platform itself uses for Redo.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Добавить строку"), QKeySequence(Qt::CTRL | Qt::Key_Insert), this, [this] { addRow(); });
    edit->addAction(QStringLiteral("&Удалить строку"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { removeRow(); });
    edit->addAction(QStringLiteral("&Картинка к вопросу…"), QKeySequence(Qt::CTRL | Qt::Key_K), this,
                    [this] { choosePicture(currentRow()); });
    edit->addAction(QStringLiteral("&Убрать картинку у вопроса"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), this,
                    [this] { dropPicture(currentRow()); });

    QMenu *quiz = menuBar()->addMenu(QStringLiteral("&Кроссворд"));
    quiz->addAction(QStringLiteral("&Проверить как ученик"), QKeySequence(Qt::Key_F5), this, [this] { tryAsPupil(); });
    quiz->addAction(QStringLiteral("&Другой вариант сетки"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                    [this] { nextVariant(); });
}

// The one way the window changes the draft. The change is made on a copy, because the document
// needs the old draft for Undo. A change that leaves the copy equal to the draft records no
// command, so callers may simply do nothing in the function they pass.
void EditorWindow::edit(const std::function<void(QuizDraft &)> &change, const QString &what, int fieldKey)
{
    QuizDraft draft = document_.draft();
    change(draft);
    document_.change(draft, what, fieldKey);
}

// Runs after an edit, Undo, Redo or reset. Setting a control from code emits none of the signals
// that connectSettings() listens to (textEdited, activated, clicked), so this cannot start another
// edit.
void EditorWindow::followDraft()
{
    const QuizDraft &draft = document_.draft();
    keepText(title_, draft.title);
    kind_->setCurrentIndex(draft.kind == DraftKind::Keyword ? 0 : 1);
    keepText(keyword_, draft.keyword);
    direction_->setCurrentIndex(draft.keywordDown ? 0 : 1);
    keywordRow_->setEnabled(draft.kind == DraftKind::Keyword);
    variantRow_->setEnabled(draft.kind == DraftKind::FreeForm);
    variant_->setText(QStringLiteral("вариант %1").arg(draft.variant));
    counting_->setCurrentIndex(int(draft.counting));
    keepText(marks_, draft.marks);
    caseMatters_->setChecked(draft.caseMatters);
    yoIsYe_->setChecked(draft.yoIsYe);
    keepText(caption_, draft.gradeCaption);
    picture_->setText(draft.picture.isEmpty() ? QStringLiteral("нет") : draft.picture);
    // Marked out of date at once, before the timer runs, so that built() does not hand out a quiz
    // older than the draft.
    builtCurrent_ = false;
    rebuildSoon_.start();
}

// The result refers to built_, which the next rebuild() overwrites, so it should not be kept. Its
// document has usually been moved into the preview already; callers use the crossword and the
// faults.
const BuiltQuiz &EditorWindow::built()
{
    if (!builtCurrent_)
        rebuild();
    return built_;
}

void EditorWindow::rebuild()
{
    // When built() asked for the rebuild, the timer may still be running and would do the same
    // work again.
    rebuildSoon_.stop();
    // The last argument depends on the file's name, so the result can differ for the same draft
    // once path_ changes; saveTo() rebuilds for that reason.
    built_ = buildQuiz(document_.draft(), pictures_.path(), !isWordListName(path_));
    builtCurrent_ = true;
    // The preview keeps the document; the crossword stays here for saving.
    if (built_.quiz.document)
        preview_->show(std::move(built_.quiz.document));
    // With faults there may be no new document to show, and the preview is told that what it shows
    // may lag behind the draft.
    preview_->showStale(!built_.faults.empty());
    showFaults();
}

// One line for each fault when withRows is set, as the messages need. Without it, faults of rows
// are only counted, as the table shows them itself: faults in two rows and one in the title give
// three lines with it, and two without.
QStringList EditorWindow::faultLines(bool withRows) const
{
    QStringList lines;
    int rowFaults = 0;
    for (const DraftFault &fault : built_.faults) {
        // Rows count from 0 in the draft and from 1 for the reader; a negative row means the fault
        // belongs to a field or to the whole draft.
        if (fault.row >= 0) {
            ++rowFaults;
            if (withRows)
                lines << QStringLiteral("Строка %1 таблицы: %2").arg(fault.row + 1).arg(fault.what);
            continue;
        }
        const QString field = fieldName(fault.field);
        lines << (field.isEmpty() ? fault.what : QStringLiteral("%1: %2").arg(field, fault.what));
    }
    if (!withRows && rowFaults > 0)
        lines << QStringLiteral("Замечаний к строкам таблицы: %1 — они в столбце «Замечание».").arg(rowFaults);
    return lines;
}

void EditorWindow::showFaults()
{
    rows_->setFaults(built_.faults);
    remarks_->setText(faultLines(false).join(u'\n'));
}

int EditorWindow::currentRow() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void EditorWindow::addRow()
{
    // The new row goes below the current one. With no current row, currentRow() is -1 and the new
    // row comes first.
    const int row = std::max(0, currentRow() + 1);
    edit(
        [&](QuizDraft &draft) {
            // The table can show a row beyond the draft's last, so the place is held to the end:
            // from row 5 of a draft with 5 rows, 6 becomes 5. A draft with a keyword is left as it
            // is, so only the cursor moves on.
            if (draft.kind == DraftKind::FreeForm)
                draft.rows.insert(draft.rows.begin() + std::min<std::ptrdiff_t>(row, std::ptrdiff_t(draft.rows.size())),
                                  DraftRow{});
        },
        QStringLiteral("новая строка"));
    // Only after the edit can the model know the new row.
    table_->setCurrentIndex(rows_->index(row, RowsModel::Answer));
}

void EditorWindow::removeRow()
{
    const int row = currentRow();
    edit(
        [&](QuizDraft &draft) {
            // No current row, or a table row the draft does not hold yet, changes nothing and so
            // leaves no command in the history.
            if (draft.kind == DraftKind::FreeForm && row >= 0 && std::size_t(row) < draft.rows.size())
                draft.rows.erase(draft.rows.begin() + row);
        },
        QStringLiteral("удаление строки"));
}

void EditorWindow::nextVariant()
{
    edit(
        [](QuizDraft &draft) {
            // The variant is part of the draft, so Undo brings back the former grid.
            if (draft.kind == DraftKind::FreeForm)
                ++draft.variant;
        },
        QStringLiteral("другой вариант"));
}

// Copies a picture into the working folder and returns its name there. The draft keeps that bare
// name, which building and saving look up in the folder. An empty result means the copy failed and
// the user has been told.
QString EditorWindow::pictureIn(const QString &source)
{
    QString error;
    const QString name = placePicture(source, pictures_.path(), QFileInfo(source).fileName(), error);
    if (name.isEmpty())
        tell(programName, error);
    return name;
}

void EditorWindow::choosePicture(int row)
{
    const QuizDraft &draft = document_.draft();
    // With a keyword, a row beyond the draft's cannot be added by giving it a picture, so the file
    // question is not even asked. A free draft grows to that row below.
    if (row >= 0 && std::size_t(row) >= draft.rows.size() && draft.kind == DraftKind::Keyword)
        return;
    const QString source = askForPicture();
    if (source.isEmpty())
        return;
    const QString name = pictureIn(source);
    if (name.isEmpty())
        return;
    edit(
        [&](QuizDraft &draft) {
            if (row < 0) {
                draft.picture = name;
                return;
            }
            // Row 5 of a draft with 5 rows makes it 6 rows long, the new one empty but for the
            // picture.
            if (std::size_t(row) >= draft.rows.size())
                draft.rows.resize(std::size_t(row) + 1);
            draft.rows[std::size_t(row)].picture = name;
        },
        QStringLiteral("картинка"));
}

// Takes only the name out of the draft. The file stays in the working folder, where Undo finds it
// again.
void EditorWindow::dropPicture(int row)
{
    edit(
        [&](QuizDraft &draft) {
            if (row < 0)
                draft.picture.clear();
            else if (std::size_t(row) < draft.rows.size())
                draft.rows[std::size_t(row)].picture.clear();
        },
        QStringLiteral("картинка убрана"));
}

// Whether the present draft may be given up: true when nothing is unsaved, when it has just been
// saved, or when the user discards it. Callers must stop on false.
bool EditorWindow::maySetAside()
{
    if (document_.history().isClean())
        return true;
    const QString name = path_.isEmpty() ? QStringLiteral("новом кроссворде") : QStringLiteral("«%1»").arg(QFileInfo(path_).fileName());
    switch (askToSave(programName, QStringLiteral("В %1 есть несохранённые изменения. Сохранить их?").arg(name))) {
    case QMessageBox::Save:
        // A save that fails, or whose file question is cancelled, counts as a refusal, so the
        // changes are not lost.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void EditorWindow::newQuiz()
{
    if (!maySetAside())
        return;
    // Cleared before the reset, because the title and the rebuild that follow it both read path_.
    path_.clear();
    document_.reset(emptyDraft());
    // Called outright, since the history emits cleanChanged only when its state changes and it may
    // have been clean already.
    updateTitle();
}

void EditorWindow::openAsked()
{
    if (!maySetAside())
        return;
    const QString suggested =
        path_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : QFileInfo(path_).absolutePath();
    if (const QString path = askForFile(false, suggested); !path.isEmpty())
        openFile(path);
}

// Replaces the draft without asking about unsaved changes; openAsked() asks first. Loading and
// copying pictures come before path_ and the document are touched, so a file that fails leaves the
// present quiz open as it was.
bool EditorWindow::openFile(const QString &path)
{
    LoadedQuiz loaded = loadQuizFile(path);
    if (!loaded.document) {
        tell(QStringLiteral("Кроссворд не открывается"), loaded.faults.join(u'\n'));
        return false;
    }
    QString error;
    // Comes before draftOf(), so that the draft takes over the picture names as they stand after
    // copying.
    if (!placePictures(loaded.crossword, QFileInfo(path).absolutePath(), pictures_.path(), error)) {
        tell(QStringLiteral("Кроссворд не открывается"), error);
        return false;
    }
    const QuizDraft draft = draftOf(loaded.crossword);
    path_ = QFileInfo(path).absoluteFilePath();
    document_.reset(draft);
    updateTitle();
    // A grid this editor cannot lay out the same way is laid out anew:
    // the teacher should know before saving over the file.
    if (draft.kind == DraftKind::FreeForm && loaded.crossword.freeVariant == 0)
        tell(programName, QStringLiteral("Сетка этого файла построена заново как свободный кроссворд: слова и "
                                         "вопросы те же, расположение — другое. Если сохранить файл, сетка "
                                         "в нём тоже станет новой."));
    return true;
}

bool EditorWindow::save()
{
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

// A quiz with a file suggests that file; a new one suggests its title in the documents folder, or
// "кроссворд.ipuz" when the title is blank. The ending of the chosen name then decides the format
// in saveTo().
bool EditorWindow::saveAs()
{
    QString suggested = path_;
    if (suggested.isEmpty()) {
        const QString title = document_.draft().title.trimmed();
        suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath((title.isEmpty() ? QStringLiteral("кроссворд") : title) + QStringLiteral(".ipuz"));
    }
    const QString path = askForFile(true, suggested);
    return !path.isEmpty() && saveTo(path);
}

// Writes the quiz in the format the name calls for, and takes the path over only when all has
// succeeded. After a failure path_ and the unsaved state are as before, so the user can try again.
bool EditorWindow::saveTo(const QString &path)
{
    const BuiltQuiz &quiz = built();
    if (!quiz.faults.empty()) {
        tell(QStringLiteral("Кроссворд не сохранён"),
             QStringLiteral("Сначала исправьте замечания: файл с ними не откроется у ученика.\n\n")
                 + faultLines(true).join(u'\n'));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    QString error;
    QByteArray bytes;
    if (isWordListName(path)) {
        // The names are changed in a copy: the open draft must go on naming the files in the
        // working folder, whatever they are called beside the saved file.
        QuizDraft draft = document_.draft();
        const auto place = [&](QString &name) {
            // The first error stops the copying, so the message tells of that one and later
            // pictures do not overwrite it.
            if (!name.isEmpty() && error.isEmpty())
                name = placePicture(QDir(pictures_.path()).filePath(name), folder, name, error);
        };
        place(draft.picture);
        for (DraftRow &row : draft.rows)
            place(row.picture);
        bytes = wordListOf(draft).text.toUtf8();
    } else {
        Crossword crossword = quiz.quiz.crossword;
        placePictures(crossword, pictures_.path(), folder, error);
        bytes = writeIpuz(crossword);
    }
    // Pictures go first and the quiz is written only if they are all in place, so a failed copy
    // does not replace an existing file.
    if (error.isEmpty())
        error = saveFileWhole(path, bytes);
    if (!error.isEmpty()) {
        tell(QStringLiteral("Кроссворд не сохранён"), error);
        return false;
    }
    // Compared before path_ takes the new name. From "a.ipuz" to "a.txt" is a change, and so is a
    // new quiz saved as a word list; a new quiz saved as ipuz is not. The rebuild replaces what
    // quiz refers to, so quiz must not be used after it.
    const bool formatChanged = isWordListName(path_) != isWordListName(path);
    path_ = QFileInfo(path).absoluteFilePath();
    if (formatChanged)
        rebuild();  // the preview as the new file's format shows it
    // Marks this point of the history as the saved one, so undoing back to it later clears the
    // unsaved mark again.
    document_.history().setClean();
    // Save As on an unchanged quiz emits no cleanChanged, yet the name in the title is new.
    updateTitle();
    statusBar()->showMessage(QStringLiteral("Сохранено: %1").arg(QDir::toNativeSeparators(path_)), 5000);
    return true;
}

bool EditorWindow::readyOrTell(const BuiltQuiz &quiz)
{
    if (quiz.faults.empty())
        return true;
    tell(QStringLiteral("Кроссворд пока не складывается"),
         QStringLiteral("Сначала исправьте замечания:\n\n") + faultLines(true).join(u'\n'));
    return false;
}

void EditorWindow::printQuiz()
{
    const BuiltQuiz &quiz = built();
    // The preview holds the document; the crossword and the picture folder
    // are here.
    if (readyOrTell(quiz))
        print::showPrintPreview(print::printedQuiz(quiz.quiz.crossword, pictures_.path()), this);
}

void EditorWindow::tryAsPupil()
{
    const BuiltQuiz &quiz = built();
    if (!readyOrTell(quiz))
        return;
    // A file in the picture folder, beside the pictures it names, opened
    // by the quiz player itself: the pupil's window, with nothing of the
    // editor's around it.
    const bool wordList = isWordListName(path_);
    // The trial takes the format of the quiz's own file, so the pupil's view matches what that
    // file would give. The name is fixed, so the next trial writes over this one, and neither
    // path_ nor the unsaved state is touched.
    const QString file =
        QDir(pictures_.path()).filePath(wordList ? QStringLiteral("проверка.crossword") : QStringLiteral("проверка.ipuz"));
    const QString player = playerProgram();
    QString error =
        saveFileWhole(file, wordList ? wordListOf(document_.draft()).text.toUtf8() : writeIpuz(quiz.quiz.crossword));
    // The player is started only once the file is written. It runs as a process of its own and
    // stays open if the editor is closed.
    if (error.isEmpty() && (player.isEmpty() || !QProcess::startDetached(player, {file})))
        error = QStringLiteral("программа «Кроссворд из файла» (quiz_player) не запускается");
    if (!error.isEmpty())
        tell(programName, error);
}

void EditorWindow::updateTitle()
{
    const QString name = path_.isEmpty() ? QStringLiteral("Новый кроссворд") : QFileInfo(path_).fileName();
    // Qt shows its unsaved mark in place of [*] while the window is set as modified. Both parts
    // are filled in by one arg() call, so a file name that contains "%2" is shown as it is.
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(name, programName));
    setWindowModified(!document_.history().isClean());
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open, as after Cancel or a failed save.
    if (maySetAside())
        event->accept();
    else
        event->ignore();
}

}  // namespace quiz::editor
