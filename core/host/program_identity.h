#pragma once
// How a desktop recognises the program: the menu entry it was started from,
// and the icon its window shows in taskbars and window lists.

namespace quiz {

// Names the program's desktop entry after the executable (as the menu entry
// is named), so that Wayland docks match the window to it, and gives the
// windows the icon compiled into the program, where it has one. Call once
// the application object exists.
void identifyProgram();

}  // namespace quiz
