#pragma once
// The drawing of the gating window: basin, sprue, runner and ingates entering the casting
// outline at the gate position, the choke marked in red, with the computed sizes. A schematic,
// not to scale: the widths only grow with the computed sizes.

#include <QString>
#include <QWidget>

#include "model/gating_model.h"

namespace quorvel::shell {

using GatingPicture = model::GatingSketch;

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
