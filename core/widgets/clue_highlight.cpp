#include "widgets/clue_highlight.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quiz {

namespace {

// The highlight of the current clue: the amber of the current cell, lighter.
constexpr const char *highlightColor = "#ffd98a";

}  // namespace

ClueHighlight::ClueHighlight(QWidget *list, std::span<const GridWord> words) : QObject(list), words_(words)
{
    area_ = qobject_cast<QScrollArea *>(list);
    label_ = area_ && area_->widget() ? area_->widget()->findChild<QLabel *>() : qobject_cast<QLabel *>(list);
    if (!label_)
        return;
    lines_ = label_->text().split(u'\n');
    connect(label_, &QLabel::linkActivated, this, [this](const QString &link) {
        bool isNumber = false;
        const int line = link.toInt(&isNumber);
        for (std::size_t word = 0; isNumber && word < words_.size(); ++word)
            if (words_[word].clueLine == line) {
                Q_EMIT clueClicked(word);
                return;
            }
    });
}

ClueHighlight::~ClueHighlight() = default;

QString ClueHighlight::html(int highlightedLine) const
{
    // Clues are links, in the list's own colour and without underlining, so
    // that a click on one says which; the teacher's text is escaped, never
    // read as markup.
    const QString color = label_->palette().color(QPalette::WindowText).name();
    QStringList shown;
    shown.reserve(lines_.size());
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        QString text = lines_[line].toHtmlEscaped();
        bool isClue = false;
        for (const GridWord &word : words_)
            isClue = isClue || word.clueLine == int(line);
        if (line == highlightedLine)
            text = QStringLiteral("<span style=\"background-color:%1\">%2</span>")
                       .arg(QLatin1String(highlightColor), text);
        if (isClue)
            text = QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3</a>")
                       .arg(line)
                       .arg(color, text);
        shown << text;
    }
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\">") + shown.join(QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

void ClueHighlight::highlight(std::size_t word)
{
    if (!label_ || word >= words_.size())
        return;
    const int line = words_[word].clueLine;
    if (label_->textFormat() != Qt::RichText) {
        label_->setTextFormat(Qt::RichText);
        // Clicks reach the links; the keyboard order stays as it is.
        label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label_->setFocusPolicy(Qt::NoFocus);
    }
    label_->setText(html(line));
    scrollTo(line);
}

void ClueHighlight::scrollTo(int line)
{
    if (!area_ || line < 0 || line >= lines_.size())
        return;
    // Where the line stands: the list laid out once as the label lays it
    // out, at its width; the highlight changes no line's place.
    if (!layout_) {
        layout_ = std::make_unique<QTextDocument>();
        layout_->setDefaultFont(label_->font());
        layout_->setDocumentMargin(0);
        layout_->setHtml(html(-1));
        layout_->setTextWidth(label_->contentsRect().width());
    }
    int position = 0;
    for (int i = 0; i < line; ++i)
        position += int(lines_[i].size()) + 1;
    const QTextBlock block = layout_->begin();
    const QTextLine shown = block.layout()->lineForTextPosition(position - block.position());
    if (!shown.isValid())
        return;
    const QRectF blockRect = layout_->documentLayout()->blockBoundingRect(block);
    const int top = int(blockRect.top() + shown.y());
    const int height = int(shown.height());
    area_->ensureVisible(0, top + height / 2, 0, height * 2);
}

}  // namespace quiz
