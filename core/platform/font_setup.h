#pragma once
// The fonts the windows are drawn with, independent of the machine's font
// configuration.

namespace quiz {

// Makes the toolkit see only the metric-compatible faces the designs need
// (and a fallback face for other scripts), with fixed rendering settings, in
// place of the desktop's whole font configuration. That also spares parsing
// dozens of configuration files and listing every installed font at each
// start. Call before the first font is used; does nothing where the faces
// are missing or the platform does not use fontconfig. Returns whether the
// own configuration is in use.
bool useOwnFontConfiguration();

}  // namespace quiz
