#include "quizfile/form_layout.h"

#include "quizfile/grading_policy.h"

#include <algorithm>
#include <string>

namespace quiz::quizfile {

namespace {

constexpr int margin = 240;
constexpr int rowHeight = 615;  // the bottom row's buttons and mark
constexpr int exitWidth = 1095;
constexpr int clueWidth = 5400;
constexpr int lineHeight = 255;  // of the clue text's font
constexpr int averageCharWidth = 110;
constexpr int largestPictureHeight = 1800;

// The bottom row's controls, named for what they do.
constexpr std::string_view gradeButton = "gradeButton";
constexpr std::string_view exitButton = "exitButton";
constexpr std::string_view restartButton = "restartButton";
constexpr std::string_view markDisplay = "markDisplay";

constexpr ColorSpec windowColor = rgb(0xDDEBF7);
// Keyword cells: red letters on green, as in the built-in quizzes, but a green
// that shows before any letter is typed (1.6 : 1 against the white cells, where
// the built-in pale green is 1.07 : 1) and a deeper red that reads on it
// (5.2 : 1, as text needs).
constexpr ColorSpec keywordBack = rgb(0x9ED9A8);
constexpr ColorSpec keywordFore = rgb(0xA00000);
constexpr ColorSpec markColor = rgb(0xFF0000);
constexpr ColorSpec blockColor = rgb(0x3A4A5A);

// Twips on the pixel grid at 96 dpi, so that nothing is rounded unevenly.
int onPixels(int twips)
{
    return twips / 15 * 15;
}

// The same, to the nearest pixel: as large as it is at 96 dpi, where the
// window is measured in whole pixels before a screen's scale multiplies it.
int nearestPixels(int twips)
{
    return onPixels(twips + 7);
}

// Height of a text wrapped to the width, estimated from an average letter.
int textHeight(const QString &text, int width)
{
    const int perLine = std::max(1, width / averageCharWidth);
    int lines = 0;
    for (const QString &line : text.split(u'\n'))
        lines += 1 + int(line.size()) / perLine;
    return lines * lineHeight + lineHeight / 2;
}

// The clue list's text, and the line each clue of the crossword stands on.
struct ClueList {
    QString text;
    std::vector<int> lineOf;  // by the clue's place in Crossword::clues
};

ClueList clueList(const Crossword &crossword)
{
    QStringList lines;
    std::vector<int> lineOf(crossword.clues.size(), -1);
    for (const bool across : {true, false}) {
        bool headed = false;
        for (std::size_t i = 0; i < crossword.clues.size(); ++i) {
            const Clue &clue = crossword.clues[i];
            if (clue.across != across)
                continue;
            if (!headed) {
                if (!lines.isEmpty())
                    lines << QString();
                lines << (across ? crossword.acrossHeading : crossword.downHeading);
                headed = true;
            }
            lineOf[i] = int(lines.size());
            lines << QString::number(clue.number) + QLatin1String(". ") + clue.text;
        }
    }
    return {lines.join(u'\n'), std::move(lineOf)};
}

class FormBuilder {
    struct Placed {
        int row;
        int column;
        std::string_view name;
        ControlIndex index;
    };

public:
    FormBuilder(const Crossword &crossword, ProgramParts &parts) : crossword_(crossword), parts_(parts) {}

    QuizProgram build(const std::vector<ShownPicture> &pictures)
    {
        // Numbers before the words take a row and a column of their own.
        const int band = crossword_.numbers == NumberPlace::BeforeWord ? 1 : 0;
        const int rows = crossword_.height + band;
        const int columns = crossword_.width + band;
        const int gridBudget = largestClientHeight - 3 * margin - rowHeight;
        pitch_ = onPixels(
            std::clamp(std::min(gridBudget / rows, (largestClientWidth - clueWidth - 3 * margin) / columns), 300, 480));
        gridLeft_ = margin + band * pitch_;
        gridTop_ = margin + band * pitch_;
        addCells();
        const ClueList clues = clueList(crossword_);
        addGridWords(clues.lineOf);
        for (const ControlSpec &block : blocks_)
            add(block);
        addGrading();
        const int gridRight = gridLeft_ + crossword_.width * pitch_ + 15;
        const int gridBottom = gridTop_ + crossword_.height * pitch_ + 15;

        // The clue column: pictures first, two to a row, in at most half
        // the height; then the clues in what is left.
        const int clueLeft = gridRight + margin;
        int top = margin;
        addPictures(pictures, clueLeft, top);
        // The clues take the height they need, with room to spare for wider
        // letters than the estimate's; only where that does not fit does
        // the label scroll (a scrolling label costs start-up time).
        const int available = largestClientHeight - 2 * margin - rowHeight - top;
        const int wanted = textHeight(clues.text, clueWidth);
        const int roomy = wanted + wanted / 6;
        const int clueHeight = nearestPixels(std::max({gridBottom - top, std::min(roomy, available), 2 * lineHeight}));
        ControlSpec text = label("clueList", clues.text, clueLeft, top, clueWidth, clueHeight, 10);
        text.scrolls = roomy > available;
        text.clues = true;
        add(text);
        program_.clueList = text.name;
        const int contentBottom = std::max(gridBottom, text.top + text.height);
        const int clientWidth = std::max({clueLeft + clueWidth + margin, 6000, bottomRowWidth()});
        addBottomRow(contentBottom + margin, clientWidth);

        program_.form = {
            .caption = parts_.keep(crossword_.title),
            .clientWidth = clientWidth,
            .clientHeight = contentBottom + 2 * margin + rowHeight,
            .startPosition = StartPosition::SystemDefault,
            .backColor = windowColor,
            .borderStyle = FormBorderStyle::FixedSingle,
            .minButton = true,
            .maxButton = false,
        };
        program_.placement = PlacementRule{2.0f};
        program_.title = parts_.keep(crossword_.title.isEmpty() ? QStringLiteral("Кроссворд") : crossword_.title);
        return assembled();
    }

private:
    std::string_view name(const QString &text) { return parts_.keepName(text); }
    // A grid square's control, e.g. cell_3_12: one for each of hundreds of
    // squares, so spelt without formatting a text.
    std::string_view squareName(std::string_view kind, int row, int column)
    {
        std::string named(kind);
        named += '_';
        named += std::to_string(row + 1);
        named += '_';
        named += std::to_string(column + 1);
        return parts_.keepName(std::move(named));
    }

    // The program with its views into the parts, taken once every table is
    // whole: a view taken earlier would dangle when its vector grew.
    QuizProgram assembled()
    {
        QuizProgram program = program_;
        program.form.controls = parts_.controls;
        program.answerKey = parts_.key;
        program.gradeScale = parts_.bands;
        program.scoring.words = parts_.wordRuns;
        program.words = parts_.words;
        return program;
    }

    // Each picture in its slot, its proportions kept, its caption under it;
    // top moves below them.
    void addPictures(const std::vector<ShownPicture> &pictures, int left, int &top)
    {
        if (pictures.empty())
            return;
        const int perRow = pictures.size() == 1 ? 1 : 2;
        const int rows = (int(pictures.size()) + perRow - 1) / perRow;
        const int slotWidth = (clueWidth - (perRow - 1) * 120) / perRow;
        const int rowBudget = (largestClientHeight - 2 * margin - rowHeight) / 2 / rows;
        int rowBottom = top;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const ShownPicture &shown = pictures[i];
            const int captionHeight = shown.caption.isEmpty() ? 0 : lineHeight + 60;
            const int slotHeight = std::min(largestPictureHeight, rowBudget - captionHeight - 60);
            const QSize size = shown.picture.size;
            const double scale = std::min(
                {1.0, double(slotWidth) / (size.width() * 15.0), double(slotHeight) / (size.height() * 15.0)});
            const int width = std::max(15, onPixels(int(size.width() * 15 * scale)));
            const int height = std::max(15, onPixels(int(size.height() * 15 * scale)));
            const int x = left + int(i % std::size_t(perRow)) * (slotWidth + 120);
            const int y = top + int(i / std::size_t(perRow)) * rowBudget;
            add({.kind = ControlKind::Image,
                 .name = name(QStringLiteral("picture_%1").arg(i + 1)),
                 .left = x,
                 .top = y,
                 .width = width,
                 .height = height,
                 .picture = parts_.keepPicture(shown.picture.image),
                 .stretch = true});
            if (captionHeight)
                add(label(name(QStringLiteral("picture_%1_caption").arg(i + 1)), shown.caption, x, y + height + 60,
                          slotWidth, lineHeight, 9));
            rowBottom = std::max(rowBottom, y + height + captionHeight + 60);
        }
        top = rowBottom;
    }

    // A control goes in whole, and is known after by its place: the
    // controls grow as the form is laid out, so nothing refers into them.
    ControlIndex add(ControlSpec control)
    {
        if (control.kind != ControlKind::Image && control.kind != ControlKind::Shape)
            control.tabIndex = nextTab_++;
        parts_.controls.push_back(control);
        return parts_.controls.size() - 1;
    }

    // A transparent label, for the caller to finish and add.
    ControlSpec label(std::string_view named, const QString &caption, int left, int top, int width, int height,
                      double points)
    {
        return {.kind = ControlKind::Label,
                .name = named,
                .left = left,
                .top = top,
                .width = width,
                .height = height,
                .caption = parts_.keep(caption),
                .font = FontSpec{.face = "Arial", .size = points},
                .backStyle = BackStyle::Transparent};
    }

    bool blockAt(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < crossword_.height && column < crossword_.width
               && crossword_.at(row, column).block;
    }

    bool openAt(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < crossword_.height && column < crossword_.width
               && crossword_.at(row, column).open;
    }

    // The number of the word that starts at each square, as its first
    // square shows it; 0 where none starts.
    std::vector<int> wordStarts() const
    {
        std::vector<int> starts(crossword_.squares.size(), 0);
        for (const Word &word : crossword_.words)
            if (!word.squares.empty() && word.number > 0)
                starts[std::size_t(word.squares.front())] = word.number;
        return starts;
    }

    // A bar is drawn only between two cells: beside a block or the grid's
    // edge the word ends anyway.
    CellPlace placeOf(int row, int column, int clue) const
    {
        const Square &square = crossword_.at(row, column);
        const bool corner = crossword_.numbers == NumberPlace::Corner;
        return {.row = row + 1,
                .column = column + 1,
                .clue = clue,
                .keyword = square.keyword,
                .cornerNumber = corner,
                .barLeft = openAt(row, column - 1) && crossword_.at(row, column - 1).barRight,
                .barTop = openAt(row - 1, column) && crossword_.at(row - 1, column).barBelow,
                .barRight = square.barRight && openAt(row, column + 1),
                .barBelow = square.barBelow && openAt(row + 1, column),
                .given = !square.given.isEmpty()};
    }

    // A tint the file gives, else the keyword's colours; letters on a dark
    // tint are white.
    static std::optional<ColorSpec> backOf(const Square &square)
    {
        if (square.tint)
            return rgb(*square.tint);
        return square.keyword ? std::optional(keywordBack) : std::nullopt;
    }

    static std::optional<ColorSpec> foreOf(const Square &square)
    {
        if (square.tint) {
            const std::uint32_t c = *square.tint;
            const int lightness = (299 * int(c >> 16) + 587 * int((c >> 8) & 0xFF) + 114 * int(c & 0xFF)) / 1000;
            if (lightness < 110)
                return rgb(0xFFFFFF);
        }
        return square.keyword ? std::optional(keywordFore) : std::nullopt;
    }

    void addCells()
    {
        // Letters leave the corner to the number there.
        const double letterPoints = crossword_.numbers == NumberPlace::Corner ? 15.0 : 18.0;
        const FontSpec cellFont{.face = "MS Sans Serif", .size = letterPoints * pitch_ / 480};
        const std::vector<int> starts = wordStarts();
        for (int row = 0; row < crossword_.height; ++row)
            for (int column = 0; column < crossword_.width; ++column) {
                const Square &square = crossword_.at(row, column);
                const int left = gridLeft_ + column * pitch_;
                const int top = gridTop_ + row * pitch_;
                if (square.block)  // below everything else
                    blocks_.push_back({.kind = ControlKind::Shape,
                                       .name = squareName("block", row, column),
                                       .left = left,
                                       .top = top,
                                       .width = pitch_ + 15,
                                       .height = pitch_ + 15,
                                       .backColor = blockColor});
                if (!square.open)
                    continue;
                const std::string_view cellName = squareName("cell", row, column);
                const ControlIndex index = add({
                    .kind = ControlKind::TextBox,
                    .name = cellName,
                    .left = left,
                    .top = top,
                    .width = pitch_ + 15,
                    .height = pitch_ + 15,
                    .text = parts_.keep(square.given),
                    .backColor = backOf(square),
                    .foreColor = foreOf(square),
                    .font = cellFont,
                    .alignment = Alignment::Center,
                    .cell = placeOf(row, column, starts[std::size_t(row * crossword_.width + column)]),
                });
                cells_.push_back({row, column, cellName, index});
            }
        if (crossword_.numbers == NumberPlace::BeforeWord)
            addNumbersBeforeWords();
    }

    // Each word's number in the square before it, on its line: left of an
    // across word, above a down one. Each answer of a keyword crossword has
    // a line of its own, so no two numbers share a square.
    void addNumbersBeforeWords()
    {
        const FontSpec numberFont{.face = "Arial", .size = std::max(7.0, 9.0 * pitch_ / 480), .bold = true};
        std::vector<bool> taken(crossword_.squares.size(), false);
        for (const Word &word : crossword_.words) {
            if (word.squares.empty() || word.number <= 0)
                continue;
            const int row = word.squares.front() / crossword_.width;
            const int column = word.squares.front() % crossword_.width;
            const int before = word.across ? row * crossword_.width + column - 1
                                           : (row - 1) * crossword_.width + column;
            const bool inGrid = word.across ? column > 0 : row > 0;
            if (inGrid && (taken[std::size_t(before)] || crossword_.squares[std::size_t(before)].open))
                continue;
            if (inGrid)
                taken[std::size_t(before)] = true;
            const int left = gridLeft_ + column * pitch_;
            const int top = gridTop_ + row * pitch_;
            const std::string_view numberName = name(
                QStringLiteral("number_%1_%2")
                    .arg(word.number)
                    .arg(word.across ? QLatin1String("across") : QLatin1String("down")));
            const QString shown = QString::number(word.number);
            ControlSpec number = word.across
                                     ? label(numberName, shown, left - pitch_ + 15, top, pitch_ - 45, pitch_, 9)
                                     : label(numberName, shown, left, top - pitch_ + 15, pitch_, pitch_ - 15, 9);
            number.font = numberFont;
            number.alignment = word.across ? Alignment::Right : Alignment::Center;
            const bool onBlock = word.across ? blockAt(row, column - 1) : blockAt(row - 1, column);
            number.foreColor = onBlock ? std::optional(rgb(0xFFFFFF)) : std::nullopt;
            add(number);
        }
    }

    // The bottom row's grading button and mark display, as wide as their
    // longest texts; the window is made wide enough for the whole row.
    int gradeWidth() const { return std::max(1095, int(crossword_.gradeCaption.size()) * 120 + 360); }
    int markWidth() const
    {
        qsizetype longestMark = 1;
        for (const GradeBand &band : parts_.bands)
            longestMark = std::max(longestMark, qsizetype(band.grade.size()));
        return std::max(735, int(longestMark) * 330 + 240);
    }
    int bottomRowWidth() const { return margin + exitWidth + margin + gradeWidth() + margin + markWidth() + margin; }

    void addBottomRow(int top, int clientWidth)
    {
        const int gradeWidth = this->gradeWidth();
        const int markWidth = this->markWidth();
        add({.kind = ControlKind::CommandButton,
             .name = gradeButton,
             .left = clientWidth - margin - markWidth - margin - gradeWidth,
             .top = top,
             .width = gradeWidth,
             .height = rowHeight,
             .caption = parts_.keep(crossword_.gradeCaption),
             .font = FontSpec{.face = "Arial", .size = 9.75}});
        add({.kind = ControlKind::CommandButton,
             .name = exitButton,
             .left = margin,
             .top = top,
             .width = exitWidth,
             .height = rowHeight,
             .caption = u"Выход",
             .font = FontSpec{.face = "Arial", .size = 9.75}});
        add({.kind = ControlKind::Label,
             .name = markDisplay,
             .left = clientWidth - margin - markWidth,
             .top = top,
             .width = markWidth,
             .height = rowHeight,
             .backColor = rgb(0xFFFFFF),
             .foreColor = markColor,
             .font = FontSpec{.face = "MS Sans Serif", .size = 24, .bold = true},
             .alignment = Alignment::Center,
             .borderStyle = BorderStyle::FixedSingle});
        program_.gradeTrigger = gradeButton;
        program_.exitControl = exitButton;
        program_.markDisplay = markDisplay;
        // Beside the exit button, last in keyboard order.
        if (!crossword_.restartCaption.isEmpty()) {
            add({.kind = ControlKind::CommandButton,
                 .name = restartButton,
                 .left = margin + 1095 + 120,
                 .top = top,
                 .width = std::max(1095, int(crossword_.restartCaption.size()) * 120 + 360),
                 .height = rowHeight,
                 .caption = parts_.keep(crossword_.restartCaption),
                 .font = FontSpec{.face = "Arial", .size = 9.75}});
            program_.restartControl = restartButton;
        }
        program_.showMistakes = crossword_.showMistakes;
    }

    // The grading policy's checks, each on the cell laid out for its square.
    void addGrading()
    {
        const GradingPolicy policy = gradingPolicy(crossword_);
        std::vector<std::string_view> cellAt(crossword_.squares.size());
        for (const Placed &cell : cells_)
            cellAt[std::size_t(cell.row * crossword_.width + cell.column)] = cell.name;
        for (const GradedSquare &graded : policy.key)
            parts_.key.push_back({cellAt[std::size_t(graded.square)], parts_.keep(graded.letter)});
        parts_.wordRuns = policy.words;
        for (const MarkFrom &band : policy.marks)
            parts_.bands.push_back({.low = band.least, .grade = parts_.keep(band.mark)});
        program_.scoring.comparison = policy.comparison;
    }

    // The words as the pupil fills them: each one's cells in order, its clue
    // and the clue's line in the list. A word whose squares have no cell
    // (which a reader does not hand over) is left out.
    void addGridWords(const std::vector<int> &clueLines)
    {
        const ControlIndex none = parts_.controls.size();
        std::vector<ControlIndex> cellAt(crossword_.squares.size(), none);
        for (const Placed &cell : cells_)
            cellAt[std::size_t(cell.row * crossword_.width + cell.column)] = cell.index;
        std::vector<std::size_t> starts;
        for (const Word &word : crossword_.words) {
            starts.push_back(parts_.wordCells.size());
            for (const int square : word.squares)
                if (square >= 0 && std::size_t(square) < cellAt.size() && cellAt[std::size_t(square)] != none)
                    parts_.wordCells.push_back(cellAt[std::size_t(square)]);
        }
        starts.push_back(parts_.wordCells.size());
        const std::span<const ControlIndex> all = parts_.wordCells;
        for (std::size_t i = 0; i < crossword_.words.size(); ++i) {
            const Word &word = crossword_.words[i];
            if (starts[i + 1] == starts[i])
                continue;
            GridWord placed{.number = word.number,
                            .across = word.across,
                            .cells = all.subspan(starts[i], starts[i + 1] - starts[i])};
            for (std::size_t c = 0; c < crossword_.clues.size(); ++c)
                if (crossword_.clues[c].number == word.number && crossword_.clues[c].across == word.across) {
                    placed.clue = parts_.keep(crossword_.clues[c].text);
                    placed.clueLine = clueLines[c];
                }
            parts_.words.push_back(placed);
        }
    }

    const Crossword &crossword_;
    ProgramParts &parts_;
    QuizProgram program_;  // all but its views into the parts
    int pitch_ = 480;
    int gridLeft_ = 0;
    int gridTop_ = 0;
    int nextTab_ = 0;
    std::vector<ControlSpec> blocks_;
    std::vector<Placed> cells_;
};

}  // namespace

QuizProgram layOutForm(const Crossword &crossword, const std::vector<ShownPicture> &pictures, ProgramParts &parts)
{
    return FormBuilder(crossword, parts).build(pictures);
}

}  // namespace quiz::quizfile
