// Unix desktops: fontconfig is how Qt finds fonts there.
#include "platform/font_setup.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace quiz {

namespace {

// Debian's places for the Liberation faces (fonts-liberation and
// fonts-liberation2) and for DejaVu, which covers many scripts the
// Liberation faces lack; the system's font caches, so that nothing is
// scanned; and the rendering settings of a default Debian desktop.
// Of those folders the variants no window can reach are left out: the
// toolkit lists every font of the configuration at the first text, and tries
// each family in turn as the fallback for a letter the face lacks. The
// narrow and mono Liberation faces hold no letter that Liberation Sans lacks,
// and DejaVu's condensed and extra-light faces are styles of families whose
// regular faces are kept, which a fallback takes instead.
constexpr char configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont>
      <glob>*/LiberationMono-*</glob>
      <glob>*/LiberationSansNarrow-*</glob>
      <glob>*/DejaVu*Condensed*</glob>
      <glob>*/DejaVuSans-ExtraLight.ttf</glob>
    </rejectfont>
  </selectfont>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// Whether the configuration holds both faces the designs are drawn with,
// asked in one listing of its families.
bool hasDesignFaces(FcConfig *config)
{
    FcPattern *any = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(config, any, objects);
    bool sans = false;
    bool serif = false;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const std::string_view name(reinterpret_cast<const char *>(family));
            sans = sans || name == "Liberation Sans";
            serif = serif || name == "Liberation Serif";
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(any);
    return sans && serif;
}

}  // namespace

bool useOwnFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    const bool ready = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(configuration), FcFalse)
                       && FcConfigBuildFonts(config) && hasDesignFaces(config);
    if (ready)
        FcConfigSetCurrent(config);  // holds its own reference
    FcConfigDestroy(config);
    return ready;
}

}  // namespace quiz
