#pragma once
// The draft's rows as the editor's table shows them: the keyword's letter (or
// the row's number), the answer, the clue, the picture and what the checks
// say of the row. Editing a cell changes the draft through its document, so
// every edit can be undone; the table follows the draft, whatever changed it.
// A free-form crossword shows one empty row more, where a new word is typed.

#include "draft_document.h"
#include "quiz_build.h"

#include <QAbstractTableModel>

namespace quiz::editor {

class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Letter, Answer, Clue, Picture, Remark, ColumnCount };
    // The cell's name without its text ("Ответ, строка 2, буква «о»"), for
    // the text box it is edited in.
    static constexpr int CellNameRole = Qt::UserRole;

    explicit RowsModel(DraftDocument &document, QObject *parent = nullptr);

    // What the checks found, shown at the rows they concern.
    void setFaults(const std::vector<DraftFault> &faults);
    QString remark(int row) const;

    /// The draft's rows, and a new one at the end of a free-form crossword.
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    /// Text, screen-reader names and the remark's colour.
    QVariant data(const QModelIndex &index, int role) const override;
    /// Answers and clues change the draft; the rest is not edited here.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// The columns' names, and the rows' letters or numbers.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void follow();
    QString rowName(int row) const;

    DraftDocument &document_;
    int rows_ = 0;
    std::vector<QStringList> remarks_;
};

}  // namespace quiz::editor
