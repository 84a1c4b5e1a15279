/*
 * Paints one copy through the shared page layout into a PDF, which reaches its final name only
 * when the save is committed. Failures to open or commit come back as text with the file's name
 * and the system's reason.
 */
#include "print/pdf_output.h"

#include "print/page_document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

namespace quiz::print {

namespace {

// Fine enough that no line or letter is placed visibly off its spot.
constexpr int pdfResolution = 1200;

}  // namespace

QString writePdf(const PrintedQuiz &quiz, Copy copy, const QString &path)
{
    QSaveFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: файл не записывается (%2)").arg(name, file.errorString());
    {
        // The block ends the writer before commit(), so its output is complete when the file is
        // put in place.
        QPdfWriter writer(&file);
        writer.setResolution(pdfResolution);
        writer.setPageLayout(pageLayoutFor(QLocale::system()));
        writer.setTitle(copy == Copy::PupilSheet ? quiz.title : QStringLiteral("%1 — ответы").arg(quiz.title));
        writer.setCreator(QCoreApplication::applicationName());
        paintDocument(writer, quiz, copy);
    }
    if (!file.commit())
        return QStringLiteral("%1: файл не записывается (%2)").arg(name, file.errorString());
    return {};
}

}  // namespace quiz::print
