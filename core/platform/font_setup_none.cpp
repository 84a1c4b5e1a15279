// Platforms where Qt finds fonts without fontconfig: their own fonts serve.
#include "platform/font_setup.h"

namespace quiz {

bool useOwnFontConfiguration()
{
    return false;
}

}  // namespace quiz
