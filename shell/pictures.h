#pragma once
// The fixed pictures of the application, drawn for it as SVG and compiled in under
// ":/pictures/". RegisterPictures makes them reachable; it must run once before the first
// picture is loaded (the resources live in a static library, so nothing registers them by itself).

namespace quorvel::shell {

namespace pictures {
inline constexpr const char* kBox = ":/pictures/box.svg";                     // 52 x 52
inline constexpr const char* kTubeCylinder = ":/pictures/tube_cylinder.svg";  // 52 x 52
inline constexpr const char* kCone = ":/pictures/cone.svg";                   // 52 x 52
inline constexpr const char* kSphere = ":/pictures/sphere.svg";               // 52 x 52
inline constexpr const char* kPrism = ":/pictures/prism.svg";                 // 52 x 52
inline constexpr const char* kCrossRib = ":/pictures/cross_rib.svg";      // 100 x 100, ① to ⑤
inline constexpr const char* kWindowIcon = ":/pictures/window_icon.svg";  // 32 x 32
inline constexpr const char* kBanner = ":/pictures/banner.svg";           // 320 x 12, grey
inline constexpr const char* kAbout = ":/pictures/about.svg";             // 64 x 64
}  // namespace pictures

void RegisterPictures();

}  // namespace quorvel::shell
