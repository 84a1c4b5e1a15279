#pragma once
// Texts of ipuz files may carry a little HTML (<b>, <i>, &amp;); the window
// shows plain text.

#include <QString>

namespace quiz::quizfile {

QString plainText(const QString &html);

}  // namespace quiz::quizfile
