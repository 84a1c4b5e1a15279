/*
 * Texts and names are appended to deques, whose growth at the end moves no element, so earlier
 * views stay valid; pictures go to the shared store and are released on destruction.
 */
#include "quizfile/program_parts.h"

#include "quizfile/picture_store.h"

namespace quiz::quizfile {

std::u16string_view ProgramParts::keep(const QString &text)
{
    return texts_.emplace_back(text.toStdU16String());
}

std::string_view ProgramParts::keepName(const QString &name)
{
    return keepName(name.toStdString());
}

std::string_view ProgramParts::keepName(std::string name)
{
    return names_.emplace_back(std::move(name));
}

std::string_view ProgramParts::keepPicture(const QImage &image)
{
    // The name is held twice: as a QString for the destructor, as a std::string behind the
    // returned view.
    return keepName(pictures_.emplace_back(storePicture(image)));
}

ProgramParts::~ProgramParts()
{
    for (const QString &picture : pictures_)
        forgetPicture(picture);
}

}  // namespace quiz::quizfile
