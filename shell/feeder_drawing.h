#pragma once
// The drawing of the feeder check window: the chosen feeder on the casting, a top feeder
// standing on it or a side feeder joined to it by its neck, with D, H and the neck marked. The
// feeder, its height and its neck are drawn to one scale; the casting is a schematic block.

#include <QString>
#include <QWidget>
#include <optional>

#include "feeder/feeder.h"

namespace quorvel::shell {

class FeederDrawing : public QWidget {
    Q_OBJECT

  public:
    explicit FeederDrawing(QWidget* parent);

    // The feeder (none while no diameter is found) and the texts its marks show.
    struct Marks {
        QString diameter;  // mm
        QString height;    // mm
        QString neck;      // mm, side feeders
    };
    void setFeeder(const std::optional<feeder::FeederShape>& shape, const Marks& marks);
    const std::optional<feeder::FeederShape>& shape() const { return m_shape; }

    QSize sizeHint() const override { return {340, 230}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<feeder::FeederShape> m_shape;
    Marks m_marks;
};

}  // namespace quorvel::shell
