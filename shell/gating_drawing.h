#pragma once
// The drawing of the gating window: basin, sprue, runner and ingates entering the casting
// outline at the gate position, the choke marked in red, with the computed sizes. A schematic,
// not to scale: the widths only grow with the computed sizes.

#include <QString>
#include <QWidget>

#include "gating/gating.h"

namespace quorvel::shell {

struct GatingPicture {
    gating::Position position = gating::Position::Parting;
    bool computed = false;  // the sizes below hold
    gating::Choke choke = gating::Choke::Ingate;
    double sprueTopDiameter = 0, sprueDiameter = 0, runnerHeight = 0, ingateWidth = 0;
    // The size texts as the labels show them.
    QString sprueText, runnerText, ingateText;
    double upperShare = 0.5;  // 見切り: the share of the casting height above the ingate
};

class GatingDrawing : public QWidget {
    Q_OBJECT

  public:
    explicit GatingDrawing(QWidget* parent);
    void setPicture(const GatingPicture& picture);
    const GatingPicture& picture() const { return m_picture; }
    QSize sizeHint() const override { return {400, 290}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    GatingPicture m_picture;
};

}  // namespace quorvel::shell
