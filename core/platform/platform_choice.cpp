#include "platform/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace quiz {

void preferX11Platform()
{
    // Qt itself would take Wayland first wherever a Wayland session is seen.
    const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") && waylandSession)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

}  // namespace quiz
