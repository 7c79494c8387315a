#pragma once
// The main window and its dialogs are laid out in twips, as their forms were designed; 15 twips
// make one pixel at 96 dots per inch.

#include <QRect>

namespace quorvel::shell {

constexpr int Px(int twips) {
    return (twips + 7) / 15;  // to the nearest pixel; every design value is positive
}

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QRect toPixels() const { return {Px(left), Px(top), Px(width), Px(height)}; }
};

}  // namespace quorvel::shell
