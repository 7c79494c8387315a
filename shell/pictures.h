#pragma once
// The fixed pictures of the application, drawn for it as SVG (shell/resources/*.svg) and compiled
// in under ":/pictures/" as PNG files rendered from those drawings (resources/render_pictures.cpp):
// Qt reads PNG by itself, so the window needs no SVG support at run time. RegisterPictures makes
// them reachable; it must run once before the first picture is loaded (the resources live in a
// static library, so nothing registers them by itself).
//
// Every picture is also rendered at twice and three times its size (NAME@2x.png, NAME@3x.png),
// so that it stays sharp on a screen scaled to 200 % or 300 %: LoadPicture takes the rendering
// for the screen's device pixel ratio, LoadIcon the one for the application's.

#include <QIcon>
#include <QPixmap>
#include <QString>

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

// The picture `resource` for a device pixel ratio of `ratio`: the 1x file at 1, else the @2x or
// @3x rendering (the next larger one, at most @3x), which shows at the picture's own size.
QPixmap LoadPicture(const QString& resource, qreal ratio);
// The icon `resource`: the 1x file, and the @2x or @3x rendering on a scaled screen.
QIcon LoadIcon(const QString& resource);

}  // namespace quorvel::shell
