#pragma once
// The fixed pictures of the application, drawn for it as SVG (shell/resources/*.svg) and compiled
// in under ":/pictures/" as PNG files rendered from those drawings (resources/render_pictures.cpp):
// Qt reads PNG by itself, so the window needs no SVG support at run time. RegisterPictures makes
// them reachable; it must run once before the first picture is loaded (the resources live in a
// static library, so nothing registers them by itself). LoadPicture reads one of them.

#include <QPixmap>

class QString;

namespace quorvel::shell {

namespace pictures {
inline constexpr const char* kBox = ":/pictures/box.png";                     // 52 x 52
inline constexpr const char* kTubeCylinder = ":/pictures/tube_cylinder.png";  // 52 x 52
inline constexpr const char* kCone = ":/pictures/cone.png";                   // 52 x 52
inline constexpr const char* kSphere = ":/pictures/sphere.png";               // 52 x 52
inline constexpr const char* kPrism = ":/pictures/prism.png";                 // 52 x 52
inline constexpr const char* kCrossRib = ":/pictures/cross_rib.png";      // 100 x 100, ① to ⑤
inline constexpr const char* kWindowIcon = ":/pictures/window_icon.png";  // 32 x 32
inline constexpr const char* kBanner = ":/pictures/banner.png";           // 320 x 12, grey
inline constexpr const char* kAbout = ":/pictures/about.png";             // 64 x 64
}  // namespace pictures

void RegisterPictures();

// One of the pictures above, read as the PNG file it is. The format is named, not guessed:
// guessing it makes Qt load every installed image plugin (SVG, JPEG, GIF, ...) to ask each whether
// it reads the file, which costs the start-up about a millisecond and a half.
QPixmap LoadPicture(const QString& resource);

}  // namespace quorvel::shell
