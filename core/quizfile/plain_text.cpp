#include "quizfile/plain_text.h"

#include "quizfile/toolkit_setup.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace quiz::quizfile {

QString plainText(const QString &html)
{
    // Most texts have neither markup nor entities: they need no document.
    if (!html.contains(u'<') && !html.contains(u'&'))
        return html;
    // A "<" that opens no tag is a sign of its own ("2 < 3"), which Qt's
    // HTML reader would take for the start of one.
    static const QRegularExpression loneLess(QStringLiteral("<(?![A-Za-z/!])"));
    QString markup = html;
    markup.replace(loneLess, QStringLiteral("&lt;"));
    // Qt's own HTML reader knows every named and numeric entity; its text
    // document takes the toolkit's default font.
    const std::lock_guard toolkit(toolkitSetupLock());
    return QTextDocumentFragment::fromHtml(markup).toPlainText();
}

}  // namespace quiz::quizfile
