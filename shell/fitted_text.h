#pragma once
// No text of the window is ever shown cut. A text that does not fit its control is drawn in a
// smaller font, down to 7 points, so that it fits; if it still does not fit, a label shows it
// elided with "…" at the end and an input box shows it from its start, and the whole text is the
// control's tooltip. The text itself, the control's size and place, and what is saved and printed
// do not change: only the font it is drawn in.

#include <QLabel>

class QCheckBox;
class QLineEdit;

namespace quorvel::shell {

inline constexpr double kSmallestPoints = 7;

// A label that can show its text elided when even the smallest font is too large for it.
class FittedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    // The width the label's text is laid out in, with `font`.
    int textWidth(const QFont& font) const;
    bool elided() const { return m_elided; }
    void setElided(bool elided);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_elided = false;
};

// Fits the control's current text into it, as above, starting again from its design font (the
// font it had at the first fit). `fromStart`: an input box whose text does not fit shows it from
// its first character (not while the user types in it).
void FitText(FittedLabel* label);
void FitText(QLineEdit* box, bool fromStart);
void FitText(QCheckBox* box);

// For a fixed text (a caption, a check box's): fitted when the control is first drawn, so that
// the window's start-up loads no font for it before the window is mapped.
void FitTextWhenDrawn(FittedLabel* label);
void FitTextWhenDrawn(QCheckBox* box);

}  // namespace quorvel::shell
