/*
 * Presents a quiz draft as a flat table and sends cell edits back to the document that owns it.
 * Reads go straight to the current draft, so no cell text is cached; only the row count last
 * announced to the views and the remarks are kept here. setData() hands a changed copy of the
 * draft to the document, and follow(), run by the document's changed signal, tells the views what
 * to reread. Remarks arrive separately through setFaults().
 */
#include "rows_model.h"

#include <QBrush>
#include <QColor>

namespace quiz::editor {

RowsModel::RowsModel(DraftDocument &document, QObject *parent) : QAbstractTableModel(parent), document_(document)
{
    // Taken before the first change can arrive, since follow() works out inserted and removed rows
    // by comparing against this count.
    rows_ = rowCount();
    connect(&document_, &DraftDocument::changed, this, &RowsModel::follow);
}

void RowsModel::follow()
{
    // Rows come and go at the end, so that a cell being edited stays open
    // while the teacher types a new row into being.
    const int rows = rowCount();
    // Going from 3 rows to 5 announces rows 3 to 4 as new; going back from 5 to 3 announces the
    // same two as removed. Wherever the draft really changed, the shifted texts are covered by the
    // dataChanged below.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The signal does not say which cells changed, so the whole table is refreshed. With no rows
    // there is no valid last index to give.
    if (rows_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
    // The first column's title depends on the draft's kind, which may have changed too.
    Q_EMIT headerDataChanged(Qt::Horizontal, Letter, Letter);
}

void RowsModel::setFaults(const std::vector<DraftFault> &faults)
{
    // One list per shown row, including the empty last row of a free-form draft. Faults whose row
    // lies outside the table, such as a negative one, are left out, and several on one row keep
    // their order.
    std::vector<QStringList> remarks(std::size_t(rowCount({})));
    for (const DraftFault &fault : faults)
        if (fault.row >= 0 && std::size_t(fault.row) < remarks.size())
            remarks[std::size_t(fault.row)] << fault.what;
    if (remarks == remarks_)
        return;
    remarks_ = std::move(remarks);
    if (rows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1));
}

QString RowsModel::remark(int row) const
{
    // A negative row turns into a huge unsigned number and so gives an empty text, as does a row
    // added since the last setFaults().
    return std::size_t(row) < remarks_.size() ? remarks_[std::size_t(row)].join(QStringLiteral("; ")) : QString();
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const QuizDraft &draft = document_.draft();
    return int(draft.rows.size()) + (draft.kind == DraftKind::FreeForm ? 1 : 0);
}

int RowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// "Строка 2, буква «о»" or "Строка 2": what a screen reader says the row is.
QString RowsModel::rowName(int row) const
{
    const QuizDraft &draft = document_.draft();
    if (draft.kind == DraftKind::Keyword && row < draft.keyword.size())
        return QStringLiteral("строка %1, буква «%2»").arg(row + 1).arg(draft.keyword.at(row).toLower());
    if (std::size_t(row) >= draft.rows.size())
        return QStringLiteral("новая строка");
    return QStringLiteral("строка %1").arg(row + 1);
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    const QuizDraft &draft = document_.draft();
    const int row = index.row();
    const DraftRow blank;
    // The row past the draft's end has no DraftRow behind it, so an empty one stands in and the
    // column cases need no check of their own.
    const DraftRow &cells = std::size_t(row) < draft.rows.size() ? draft.rows[std::size_t(row)] : blank;
    QString text;
    switch (index.column()) {
    case Letter:
        // A free-form draft of two rows shows 1, 2 and then + on the row for a new word.
        text = draft.kind == DraftKind::Keyword && row < draft.keyword.size() ? draft.keyword.at(row).toLower()
               : std::size_t(row) < draft.rows.size()                         ? QString::number(row + 1)
                                                                              : QStringLiteral("+");
        break;
    case Answer:
        text = cells.answer;
        break;
    case Clue:
        text = cells.clue;
        break;
    case Picture:
        text = cells.picture;
        break;
    case Remark:
        text = remark(row);
        break;
    default:
        break;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text;
    case Qt::ToolTipRole:
        return index.column() == Remark || index.column() == Answer ? remark(row) : QVariant();
    case CellNameRole:
        return QStringLiteral("%1, %2").arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                                            rowName(row));
    // Calls data() again for the cell's name and appends its text, so an empty answer in the
    // second row of a free-form draft reads "Ответ, строка 2: пусто".
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1: %2").arg(data(index, CellNameRole).toString(),
                                            text.isEmpty() ? QStringLiteral("пусто") : text);
    case Qt::ForegroundRole:
        return index.column() == Remark ? QVariant(QBrush(QColor(0xa0, 0x10, 0x10))) : QVariant();
    case Qt::BackgroundRole:
        return !remark(row).isEmpty() && index.column() == Answer ? QVariant(QBrush(QColor(0xff, 0xe4, 0xe1)))
                                                                  : QVariant();
    default:
        return {};
    }
}

bool RowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() marks the same two columns editable; the two tests must agree.
    if (role != Qt::EditRole || (index.column() != Answer && index.column() != Clue))
        return false;
    QuizDraft draft = document_.draft();
    const auto row = std::size_t(index.row());
    // Typing in the empty last row creates it: with 2 rows in the draft, row index 2 resizes it to
    // 3. No signal is sent from here, as follow() reports the result once the document says it
    // changed.
    if (row >= draft.rows.size())
        draft.rows.resize(row + 1);
    (index.column() == Answer ? draft.rows[row].answer : draft.rows[row].clue) = value.toString();
    document_.change(draft, index.column() == Answer ? QStringLiteral("ответ") : QStringLiteral("вопрос"),
                     DraftDocument::rowFieldKey(index.row(), index.column()));
    return true;
}

Qt::ItemFlags RowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Answer || index.column() == Clue)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // Indexed by Column, so the names must stay in the order of that enum.
    static const char16_t *const names[ColumnCount] = {u"Буква", u"Ответ", u"Вопрос", u"Картинка", u"Замечание"};
    if (section == Letter && document_.draft().kind == DraftKind::FreeForm)
        return QStringLiteral("№");
    return section >= 0 && section < ColumnCount ? QString::fromUtf16(names[section]) : QVariant();
}

}  // namespace quiz::editor
