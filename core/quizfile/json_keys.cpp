/*
 * Scans JSON text byte by byte for a name used twice in one object, which a parsed QJsonObject can
 * no longer show. A stack holds one level per open bracket with the names met there, so equal
 * names in different objects do not clash.
 */
#include "quizfile/json_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <vector>

namespace quiz::quizfile {

namespace {

// A quoted JSON string as the text it stands for.
QString unquoted(QByteArrayView quoted)
{
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.sliced(1, quoted.size() - 2));
    const QByteArray list = '[' + quoted.toByteArray() + ']';
    return QJsonDocument::fromJson(list).array().at(0).toString();
}

}  // namespace

std::optional<RepeatedKey> firstRepeatedKey(QByteArrayView json)
{
    // One level per open object or list; the parser has already bounded
    // their nesting.
    struct Level {
        bool object = false;
        bool keyNext = false;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i;
            // The character after a backslash is skipped, so \" does not end the string. Brackets
            // and commas inside strings thus never reach the branches below.
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (levels.empty() || !levels.back().keyNext)
                continue;
            Level &level = levels.back();
            // Cleared until the next comma, so that a text value is not taken for a name. In {"a":
            // "b", "a": 1} the result is "a" at offset 11.
            level.keyNext = false;
            const QString key = unquoted(json.sliced(start, std::min(i + 1, json.size()) - start));
            if (level.keys.contains(key))
                return RepeatedKey{key, start};
            level.keys.insert(key);
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().keyNext = true;
        }
    }
    return std::nullopt;
}

}  // namespace quiz::quizfile
