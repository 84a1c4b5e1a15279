#pragma once
// Which of the desktop's window systems the toolkit draws on.

namespace quiz {

// Before the application is made: where the user has chosen no platform
// (QT_QPA_PLATFORM) and an X display is there, Qt takes X11 before Wayland,
// which lets no window place itself or leave out title-bar buttons. Wayland
// remains the fallback.
void preferX11Platform();

}  // namespace quiz
