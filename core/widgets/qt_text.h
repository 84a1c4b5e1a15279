#pragma once
// The description's texts as Qt strings.

#include <QString>

#include <string_view>

namespace quiz {

inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// Control names, resource paths and face names are plain ASCII.
inline QString toQString(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
}

}  // namespace quiz
