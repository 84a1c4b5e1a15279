#include "quizfile/plain_text.h"

namespace quiz::quizfile {

QString plainText(const QString &html)
{
    QString text;
    text.reserve(html.size());
    bool inTag = false;
    for (QChar c : html) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>' && inTag)
            inTag = false;
        else if (!inTag)
            text += c;
    }
    if (!text.contains(u'&'))
        return text;
    static const std::pair<const char *, const char16_t *> entities[] = {
        {"&lt;", u"<"}, {"&gt;", u">"}, {"&quot;", u"\""}, {"&nbsp;", u"\u00A0"}, {"&#39;", u"'"}, {"&amp;", u"&"},
    };
    for (const auto &[entity, character] : entities)
        text.replace(QLatin1String(entity), QString::fromUtf16(character));
    return text;
}

}  // namespace quiz::quizfile
