#pragma once
// Texts of ipuz files may carry a little HTML (<b>, <i>, <br>) and entities
// (&amp;, &ndash;, &#039;); the window shows plain text.

#include <QString>

namespace quiz::quizfile {

QString plainText(const QString &html);

}  // namespace quiz::quizfile
