// No text of the main window is shown cut: a text too wide for its control is drawn in a smaller
// font, down to 7 points, and beyond that elided with its whole text as the tooltip; an input box
// shows its text from the start. Measured on what is drawn: the ink of a label's rendering against
// the same text rendered whole, a box's caret positions, a check box's text area.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "shell/fitted_text.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

// The first and last column holding ink (a pixel darker than mid grey) inside `area`; an empty
// span when there is none.
struct Span {
    int first = -1;
    int last = -1;
    int width() const { return first < 0 ? 0 : last - first + 1; }
};

Span InkColumns(const QImage& image, const QRect& area) {
    Span span;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (span.first < 0) {
                    span.first = x;
                }
                span.last = x;
                break;
            }
        }
    }
    return span;
}

// The ink width of `text` drawn whole in `font`, black on white.
int WholeInkWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, metrics.ascent() + 2, text);
    painter.end();
    return InkColumns(image, image.rect()).width();
}

Span LabelInk(QLabel* label) {
    return InkColumns(label->grab().toImage(), label->contentsRect());
}

// The label draws its whole text, inside its frame, not elided.
void VerifyShownWhole(QLabel* label) {
    const Span ink = LabelInk(label);
    const int whole = WholeInkWidth(label->text(), label->font());
    QVERIFY2(ink.width() >= whole - 1,
             qPrintable(QStringLiteral("%1: %2 of %3 ink columns drawn of '%4'")
                            .arg(label->objectName())
                            .arg(ink.width())
                            .arg(whole)
                            .arg(label->text())));
    QVERIFY2(ink.first > label->contentsRect().left() && ink.last < label->contentsRect().right(),
             qPrintable(label->objectName() + QStringLiteral(" touches its frame")));
    QVERIFY(label->toolTip().isEmpty());
}

// Where the box draws its caret at `position`, in its own coordinates (after a paint, which
// scrolls the text to the caret).
int CaretX(QLineEdit* box, int position) {
    box->setCursorPosition(position);
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The box shows its whole text where it fits at 7 points or more: the caret's positions at both
// ends are the text's advance apart, both inside the box. Otherwise it is at 7 points and shows
// its start, with the whole text as its tooltip.
void VerifyBoxShowsAllItCan(QLineEdit* box) {
    const int cursor = box->cursorPosition();
    const int advance = QFontMetrics(box->font()).horizontalAdvance(box->text());
    const bool whole = box->toolTip().isEmpty();
    const int start = CaretX(box, 0);
    const int end = whole ? CaretX(box, box->text().size()) : 0;
    box->setCursorPosition(cursor);
    const QString seen = QStringLiteral("%1 '%2' at %3 pt: caret from %4 to %5, text %6 wide")
                             .arg(box->objectName(), box->text())
                             .arg(box->font().pointSizeF())
                             .arg(start)
                             .arg(end)
                             .arg(advance);
    if (whole) {
        QVERIFY2(qAbs(end - start - advance) <= 1 && start >= 0 && end < box->width(),
                 qPrintable(seen));
    } else {
        QCOMPARE(box->font().pointSizeF(), kSmallestPoints);
        QCOMPARE(box->toolTip(), box->text());
        QVERIFY2(start >= 0 && start < box->width() / 4, qPrintable(seen));
    }
}

}  // namespace

class WindowTextFitTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void longSizeTextsShownWhole();
    void heavyWeightShownWhole();
    void fixedCaptionsShownWhole();
    void textTooLongEvenAtSevenPoints();

  private:
    void type(const QString& box, const QString& text);
    void click(const QString& button);
    void crossRib(const QStringList& dimensions);
};

void WindowTextFitTest::type(const QString& name, const QString& text) {
    auto* box = Find<QLineEdit>(m_form.get(), name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

void WindowTextFitTest::click(const QString& name) {
    Find<QPushButton>(m_form.get(), name)->click();
}

void WindowTextFitTest::crossRib(const QStringList& dimensions) {
    const QStringList boxes = {"Text1(4)", "Text2(4)", "Text3(4)", "Text4(4)", "Text5(4)"};
    for (int i = 0; i < boxes.size(); ++i) {
        type(boxes[i], dimensions[i]);
    }
    type("txtN(4)", "1");
    click("enter(4)");
}

// A 100 mm long rib: the result panel's size keeps its end, the unit row's its "[F=…]".
void WindowTextFitTest::longSizeTextsShownWhole() {
    crossRib({"10", "50", "10", "40", "100"});
    auto* size = Find<QLabel>(m_form.get(), "Label5");
    QCOMPARE(size->text(), QStringLiteral("(10×50)×(10×40)×100"));
    VerifyShownWhole(size);
    click("Unit(0)");
    auto* row = Find<QLabel>(m_form.get(), "UnitSunpo(0)");
    QVERIFY2(row->text().endsWith(QLatin1Char(']')), qPrintable(row->text()));
    VerifyShownWhole(row);
    QVERIFY(row->font().pointSizeF() >= kSmallestPoints);
}

// A casting of more than a tonne keeps the leading digits of its weight, registered and
// re-totalled (with the blank before it): the whole weight where 7 points hold it, else its start.
void WindowTextFitTest::heavyWeightShownWhole() {
    type("Text1(0)", "1234");
    type("Text2(0)", "1000");
    type("Text3(0)", "277");
    type("txtN(0)", "1");
    click("enter(0)");
    click("Unit(0)");
    auto* weight = Find<QLineEdit>(m_form.get(), "UnitWeight(0)");
    QVERIFY2(weight->text().toDouble() >= 1000 && weight->text().contains(QLatin1Char('.')),
             qPrintable(weight->text()));
    VerifyBoxShowsAllItCan(weight);
    click("Unit(10)");
    QVERIFY(weight->text().startsWith(QLatin1Char(' ')));
    VerifyBoxShowsAllItCan(weight);
    VerifyShownWhole(Find<QLabel>(m_form.get(), "TotalWeight"));
}

// "任意密度使用：" keeps its colon; "g/cm3" ends before the unit frame's edge.
void WindowTextFitTest::fixedCaptionsShownWhole() {
    auto* custom = Find<QCheckBox>(m_form.get(), "chkDen");
    QStyleOptionButton option;
    option.initFrom(custom);
    option.text = custom->text();
    const QRect area =
        custom->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, custom);
    QVERIFY2(QFontMetrics(custom->font()).horizontalAdvance(custom->text()) <= area.width(),
             qPrintable(QStringLiteral("%1 pt in %2 pixels")
                            .arg(custom->font().pointSizeF())
                            .arg(area.width())));
    QVERIFY(custom->font().pointSizeF() >= kSmallestPoints);

    auto* frame = Find<QFrame>(m_form.get(), "Frame3");
    QLabel* unit = nullptr;
    for (auto* label : frame->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("g/cm3")) {
            unit = label;
        }
    }
    QVERIFY(unit != nullptr);
    QVERIFY2(unit->geometry().right() < frame->width() - 2,
             qPrintable(QStringLiteral("ends at %1 in a frame %2 wide")
                            .arg(unit->geometry().right())
                            .arg(frame->width())));
    const Span ink = LabelInk(unit);
    QVERIFY(ink.width() >= WholeInkWidth(unit->text(), unit->font()) - 1);
}

// Past 7 points the label elides and tells the whole text in its tooltip, the box shows the start
// of its text; a short text afterwards is back at the design size with no tooltip.
void WindowTextFitTest::textTooLongEvenAtSevenPoints() {
    auto* size = Find<QLabel>(m_form.get(), "Label5");
    const double design = size->font().pointSizeF();
    crossRib({"123456789", "987654321", "123456789", "987654321", "123456789"});
    const QString whole = size->text();
    QVERIFY(whole.size() > 50);
    QCOMPARE(size->toolTip(), whole);
    QCOMPARE(size->font().pointSizeF(), kSmallestPoints);
    const Span ink = LabelInk(size);
    QVERIFY(ink.width() > 0 && ink.last < size->contentsRect().right());
    QVERIFY(ink.width() < WholeInkWidth(whole, size->font()));

    click("Unit(2)");
    auto* weight = Find<QLineEdit>(m_form.get(), "UnitWeight(2)");
    QVERIFY(QFontMetrics(weight->font()).horizontalAdvance(weight->text()) > weight->width());
    QCOMPARE(weight->cursorPosition(), 0);
    VerifyBoxShowsAllItCan(weight);

    crossRib({"10", "50", "10", "40", "10"});
    QCOMPARE(size->text(), QStringLiteral("(10×50)×(10×40)×10"));
    QCOMPARE(size->font().pointSizeF(), design);
    QVERIFY(size->toolTip().isEmpty());
    VerifyShownWhole(size);
}

QUORVEL_WINDOW_TEST_MAIN(WindowTextFitTest)
#include "window_text_fit_test.moc"
