#pragma once
// The fixed pictures of the application, drawn for it as SVG (shell/resources/*.svg), rendered
// from those drawings as PNG files (resources/render_pictures.cpp) and compiled in as pixel arrays
// written from the PNG files at build time (resources/picture_pixels.cpp): showing a picture
// decodes nothing, and the window needs no SVG support at run time.
//
// Every picture is also rendered at twice and three times its size (NAME@2x.png, NAME@3x.png),
// so that it stays sharp on a screen scaled to 200 % or 300 %: LoadPicture takes the rendering
// for the screen's device pixel ratio, LoadIcon the one for the application's.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvel::shell {

// The pictures by the name of their PNG file in shell/resources, without ".png".
namespace pictures {
inline constexpr const char* kBox = "box";                     // 52 x 52
inline constexpr const char* kTubeCylinder = "tube_cylinder";  // 52 x 52
inline constexpr const char* kCone = "cone";                   // 52 x 52
inline constexpr const char* kSphere = "sphere";               // 52 x 52
inline constexpr const char* kPrism = "prism";                 // 52 x 52
inline constexpr const char* kCrossRib = "cross_rib";          // 100 x 100, ① to ⑤
inline constexpr const char* kWindowIcon = "window_icon";      // 32 x 32
inline constexpr const char* kBanner = "banner";               // 320 x 12, grey
inline constexpr const char* kAbout = "about";                 // 64 x 64
}  // namespace pictures

// The picture `name` for a device pixel ratio of `ratio`: the 1x rendering at 1, else the 2x or
// 3x one (the next larger one, at most 3x), which shows at the picture's own size. Null for a
// name that is not a picture.
QPixmap LoadPicture(const QString& name, qreal ratio);
// The icon `name`: the 1x rendering, and the 2x or 3x one on a scaled screen.
QIcon LoadIcon(const QString& name);

}  // namespace quorvel::shell
