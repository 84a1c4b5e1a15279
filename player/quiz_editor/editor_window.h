#pragma once
// The crossword editor's window: the settings and the table of rows on the
// left, the quiz as the pupil will see it on the right, updated as the
// teacher types, with what the checks find shown at the row or field it
// concerns. Files are opened and saved from the File menu; every change can
// be undone; unsaved changes are asked about before they would be lost.

#include "draft_document.h"
#include "quiz_build.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quiz::editor {

class QuizPreview;
class RowsModel;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget *parent = nullptr);
    ~EditorWindow() override;

    // Opens a quiz file (.ipuz or a word list); false, with the reasons
    // told, when it cannot be.
    bool openFile(const QString &path);
    // Saves to path, as ipuz or, for a name ending in .crossword or .txt,
    // as a word list; false, with the reason told, when it cannot be.
    bool saveTo(const QString &path);

    DraftDocument &document() { return document_; }
    const QString &fileName() const { return path_; }
    // The folder the draft's picture names are in, until it is saved.
    QString pictureFolder() const { return pictures_.path(); }
    // The quiz as it stands, built at once rather than after the pause
    // that lets a teacher type on.
    const BuiltQuiz &built();  // its document is the preview's
    const QuizPreview &preview() const { return *preview_; }

    // Where messages and questions go: a dialog, or a test's stand-in.
    // ask returns the button chosen.
    std::function<void(const QString &title, const QString &text)> tell;
    std::function<int(const QString &title, const QString &text)> askToSave;
    // Where file names are asked for: save is true for Save As.
    std::function<QString(bool save, const QString &suggested)> askForFile;
    std::function<QString()> askForPicture;

protected:
    /// Asks about unsaved changes first.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *buildSettings();
    void connectSettings();
    void followDraft();
    void rebuild();
    void showFaults();
    QStringList faultLines(bool withRows) const;
    void edit(const std::function<void(QuizDraft &)> &change, const QString &what, int fieldKey = -1);
    bool maySetAside();  // unsaved changes saved, dropped, or kept (false)
    void newQuiz();
    void openAsked();
    bool save();
    bool saveAs();
    void tryAsPupil();
    // The print preview of the pupil's sheet or the teacher's key, with the
    // print dialog behind it.
    void printQuiz();
    // Whether the draft makes a quiz; where it does not, says what to mend.
    bool readyOrTell(const BuiltQuiz &quiz);
    void nextVariant();
    void choosePicture(int row);  // -1: the whole quiz's
    void dropPicture(int row);
    void addRow();
    void removeRow();
    int currentRow() const;
    QString pictureIn(const QString &source);
    void updateTitle();

    DraftDocument document_;
    QTemporaryDir pictures_;  // every picture the draft names, copied in when chosen
    QString path_;
    BuiltQuiz built_;
    bool builtCurrent_ = false;
    QTimer rebuildSoon_;

    QLineEdit *title_ = nullptr;
    QComboBox *kind_ = nullptr;
    QLineEdit *keyword_ = nullptr;
    QComboBox *direction_ = nullptr;
    QWidget *keywordRow_ = nullptr;
    QWidget *variantRow_ = nullptr;
    QLabel *variant_ = nullptr;
    QComboBox *counting_ = nullptr;
    QLineEdit *marks_ = nullptr;
    QCheckBox *caseMatters_ = nullptr;
    QCheckBox *yoIsYe_ = nullptr;
    QLineEdit *caption_ = nullptr;
    QLabel *picture_ = nullptr;
    QTableView *table_ = nullptr;
    RowsModel *rows_ = nullptr;
    QLabel *remarks_ = nullptr;
    QuizPreview *preview_ = nullptr;
};

}  // namespace quiz::editor
