#pragma once
// The dialogs of the commands are laid out in twips, as their forms were designed; 15 twips make
// one pixel at 96 dots per inch.

namespace quorvel::shell {

constexpr int DialogPixels(int twips) {
    return (twips + 7) / 15;  // to the nearest pixel; every design value is positive
}

}  // namespace quorvel::shell
