// The main window after start-up: caption, platform label, first input, materials and report,
// the fixed geometry, the names of all controls, the panels and their pictures, and shutdown.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "model/main_model.h"
#include "shell/form_widgets.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel;
using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

// What `paint` draws into an image of `size` pixels at `ratio` device pixels per pixel: straight,
// or recorded in a picture first and the picture played, as the PDF export draws the window.
template <class Paint>
QImage Drawn(QSize size, qreal ratio, bool throughPicture, Paint paint) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!throughPicture) {
        paint(painter);
        return image;
    }
    QPicture picture;
    QPainter recorder(&picture);
    paint(recorder);
    recorder.end();
    painter.drawPicture(0, 0, picture);
    return image;
}

// A caption frame as drawn by stroking its etched edge, two rectangles in a one-pixel pen, and
// its caption on the window colour.
void DrawStrokedFrame(QPainter& painter, const CaptionFrame& frame, const QFont& captionFont,
                      QColor colour) {
    const QFontMetrics metrics(captionFont);
    const int lineY = frame.caption().isEmpty() ? 0 : metrics.height() / 2;
    const QRect border(0, lineY, frame.width() - 2, frame.height() - lineY - 2);
    painter.setPen(frame.palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(frame.palette().color(QPalette::Dark));
    painter.drawRect(border);
    if (!frame.caption().isEmpty()) {
        const QRect textRect(8, 0, metrics.horizontalAdvance(frame.caption()) + 4,
                             metrics.height());
        painter.fillRect(textRect, frame.palette().color(QPalette::Window));
        painter.setFont(captionFont);
        painter.setPen(colour);
        painter.drawText(textRect, Qt::AlignCenter, frame.caption());
    }
}

// `widget` drawn as render() draws it, its background included when `background`.
QImage Rendered(QWidget* widget, qreal ratio, bool throughPicture, bool background = true) {
    return Drawn(widget->size(), ratio, throughPicture, [&](QPainter& painter) {
        widget->render(&painter, QPoint(), QRegion(),
                       background ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    });
}

// A plain QLabel with everything of `label` that its drawing depends on, every colour of its
// palette set explicitly.
std::unique_ptr<QLabel> PlainCopy(const QLabel& label) {
    auto copy = std::make_unique<QLabel>();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, label.palette().brush(g, r));
        }
    }
    copy->setPalette(palette);
    copy->setFont(label.font());
    copy->setTextFormat(Qt::PlainText);
    copy->setFrameStyle(label.frameStyle());
    copy->setLineWidth(label.lineWidth());
    copy->setMidLineWidth(label.midLineWidth());
    copy->setMargin(label.margin());
    copy->setIndent(label.indent());
    copy->setAlignment(label.alignment());
    copy->setAutoFillBackground(label.autoFillBackground());
    copy->setText(label.text());
    copy->resize(label.size());
    return copy;
}

}  // namespace

class MainFormTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void captionAndPlatformAfterStartUp() {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel（簡易版） Ver.1.2"));
        QCOMPARE(Find<QLabel>(m_form.get(), "LabelOS")->text(), QStringLiteral("OS:不明"));
    }

    void firstInputHasFocusWithItsTextSelected() {
        auto* first = Find<QLineEdit>(m_form.get(), "Text1(0)");
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QCOMPARE(first->selectedText(), QStringLiteral("0"));
    }

    // The tests' Quorvel.INI lists three materials; the first is selected and its re-total,
    // the only one of the start-up, wrote the report.
    void materialsAndFirstReportAfterStartUp() {
        auto* list = Find<QComboBox>(m_form.get(), "MatCombo");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), QStringLiteral("FC250 ねずみ鋳鉄_7.3"));
        QVERIFY(!list->isEditable());
        QCOMPARE(m_form->windowModel().ReportRevision(), std::uint64_t{1});
        const QString report = Find<QTextEdit>(m_form.get(), "RichTextBox1")->toPlainText();
        QVERIFY2(report.startsWith(QStringLiteral("[構成]\n unit 1: (), Mc=,  0kg\n")),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("\n FC250 ねずみ鋳鉄_7.3g/cm3\n")));
        QVERIFY(!report.contains(QLatin1Char('\r')));
        QCOMPARE(Find<QLineEdit>(m_form.get(), "UnitWeight(0)")->text(), QStringLiteral(" 0"));
    }

    void fixedClientAreaAtTopLeft() {
        QCOMPARE(m_form->centralWidget()->size(), QSize(1016, 700));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        auto* container = Find<QWidget>(m_form.get(), "Picture2");
        QCOMPARE(container->geometry(), QRect(0, 0, 1001, 681));
        QCOMPARE(container->font().pointSizeF(), 9.75);
        QCOMPARE(container->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QVERIFY(!m_form->windowIcon().isNull());
    }

    // Every control of the window model has a widget of its kind under its own name.
    void everyModelControlHasItsWidget() {
        for (const model::ControlId& id : model::AllControls()) {
            const QString name = QString::fromStdString(model::ControlName(id));
            QWidget* widget = Find<QWidget>(m_form.get(), name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            bool kindMatches = false;
            switch (model::TypeOf(id)) {
                case model::ControlType::TextBox:
                    kindMatches = qobject_cast<QLineEdit*>(widget) != nullptr;
                    break;
                case model::ControlType::Label:
                    kindMatches = qobject_cast<QLabel*>(widget) != nullptr;
                    break;
                case model::ControlType::CheckBox:
                    kindMatches = qobject_cast<QCheckBox*>(widget) != nullptr;
                    break;
                case model::ControlType::Button:
                    kindMatches = qobject_cast<QPushButton*>(widget) != nullptr;
                    break;
                case model::ControlType::ComboBox:
                    kindMatches = qobject_cast<QComboBox*>(widget) != nullptr;
                    break;
                case model::ControlType::ReportArea:
                    kindMatches = qobject_cast<QTextEdit*>(widget) != nullptr;
                    break;
            }
            QVERIFY2(kindMatches, qPrintable(name));
            // The widget shows the model's initial text.
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                QCOMPARE(box->text(), QString::fromStdString(*m_form->windowModel().Text(id)));
                QVERIFY(box->maxLength() > 100000);
            }
        }
    }

    // The panels stand in one column in this order; the prism (index 5) is fourth.
    void shapePanelsInColumnOrder() {
        const QStringList frames = {"Frame13", "Frame14", "Frame15", "Frame4", "Frame1", "Frame16"};
        const QStringList captions = {"直方体", "円筒・円柱", "円錐・円錐台",
                                      "三角柱", "球",         "十字リブ"};
        const QStringList firstBoxes = {"Text1(0)", "Text1(1)", "Text1(2)",
                                        "Text1(5)", "Text1(3)", "Text1(4)"};
        int lastTop = -1;
        for (int i = 0; i < frames.size(); ++i) {
            auto* frame = Find<CaptionFrame>(m_form.get(), frames[i]);
            QVERIFY2(frame != nullptr, qPrintable(frames[i]));
            QCOMPARE(frame->caption(), captions[i]);
            QCOMPARE(frame->x(), 8);
            QVERIFY(frame->y() > lastTop);
            lastTop = frame->y();
            QVERIFY2(frame->isAncestorOf(Find<QWidget>(m_form.get(), firstBoxes[i])),
                     qPrintable(firstBoxes[i]));
        }
        QCOMPARE(Find<CaptionFrame>(m_form.get(), "Frame2")->caption(), QStringLiteral("計算値①"));
        QCOMPARE(Find<CaptionFrame>(m_form.get(), "Frame3")->caption(),
                 QStringLiteral("構成単位②"));
    }

    // The etched edge is filled, not stroked, where that gives the same pixels; every frame of
    // the window's sizes, with and without a caption, at 1, 1.5 and 2 device pixels per pixel,
    // straight and through a picture (the PDF export, which keeps the stroked lines).
    void captionFrameDrawnAsStroked_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("throughPicture");
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            for (const auto& [size, caption] :
                 std::initializer_list<std::pair<QSize, QString>>{{{367, 117}, "直方体"},
                                                                  {{453, 313}, "構成単位②"},
                                                                  {{157, 33}, ""},
                                                                  {{165, 228}, "計算値①"},
                                                                  {{3, 3}, ""},
                                                                  {{2, 2}, ""},
                                                                  {{1, 40}, ""}}) {
                const QByteArray row = QByteArray::number(size.width()) + "x" +
                                       QByteArray::number(size.height()) + " " + caption.toUtf8() +
                                       " @" + QByteArray::number(ratio);
                QTest::newRow(row.constData()) << size << caption << ratio << false;
                QTest::newRow((row + " picture").constData()) << size << caption << ratio << true;
            }
        }
    }

    void captionFrameDrawnAsStroked() {
        QFETCH(QSize, size);
        QFETCH(QString, caption);
        QFETCH(qreal, ratio);
        QFETCH(bool, throughPicture);
        const QColor colour = colours::Blue();
        CaptionFrame frame(m_form.get(), "TestFrame", caption, Twips{}, colour, 9);
        frame.resize(size);
        const QImage drawn = Rendered(&frame, ratio, throughPicture, false);
        const QImage stroked = Drawn(size, ratio, throughPicture, [&](QPainter& painter) {
            DrawStrokedFrame(painter, frame, DesignFont(&frame, 9, true), colour);
        });
        QCOMPARE(drawn, stroked);
    }

    // The value labels draw their sunken frame themselves, where it costs less than QFrame's;
    // every label of the window is drawn as a plain QLabel draws it, with a value in it, at 1
    // and 2 device pixels per pixel, straight and through a picture.
    void labelsDrawnAsPlainLabels() {
        int panels = 0;
        for (QLabel* label : m_form->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                continue;  // a picture
            }
            if (label->frameShape() == QFrame::Panel) {
                ++panels;
                label->setText(QStringLiteral("12.5"));
            }
            const auto copy = PlainCopy(*label);
            for (const qreal ratio : {1.0, 2.0}) {
                for (const bool picture : {false, true}) {
                    QVERIFY2(
                        Rendered(label, ratio, picture) == Rendered(copy.get(), ratio, picture),
                        qPrintable(QStringLiteral("%1 at %2%3")
                                       .arg(label->objectName())
                                       .arg(ratio)
                                       .arg(picture ? " through a picture" : "")));
                }
            }
        }
        QVERIFY(panels > 30);
    }

    void captionsBesideTheirBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("dim");
        QTest::newRow("box L") << "Text1(0)"
                               << "L="
                               << "mm" << false;
        QTest::newRow("box T") << "Text3(0)"
                               << "T="
                               << "mm（厚み）" << false;
        QTest::newRow("box hole") << "Text4(0)"
                                  << "穴径φ="
                                  << "mm" << true;
        QTest::newRow("box hole length") << "Text5(0)"
                                         << "長さ L,W,T?="
                                         << "mm" << true;
        QTest::newRow("tube count") << "txtN(1)"
                                    << ""
                                    << "ヶ" << false;
        QTest::newRow("tube length") << "Text3(1)"
                                     << "高さ ｌ="
                                     << "mm" << false;
        QTest::newRow("cone hole") << "Text4(2)"
                                   << "穴径φ="
                                   << "mm" << false;
        QTest::newRow("sphere") << "Text1(3)"
                                << "径φ"
                                << "mm" << false;
        QTest::newRow("rib plate 1") << "Text2(4)"
                                     << "×②"
                                     << "mm" << false;
        QTest::newRow("rib length") << "Text5(4)"
                                    << "⑤長さ ｌ="
                                    << "mm" << false;
        QTest::newRow("prism base") << "Text1(5)"
                                    << "底辺"
                                    << "" << false;
        QTest::newRow("prism hole") << "Text4(5)"
                                    << "穴径φ="
                                    << "" << true;
    }

    // Captions stand left of their box and unit marks right of it, on the same line; the
    // optional hole inputs are dim.
    void captionsBesideTheirBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, dim);
        auto* edit = Find<QLineEdit>(m_form.get(), box);
        QString left;
        QString right;
        for (QLabel* label :
             edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->objectName().startsWith(QStringLiteral("Label20("))) {
                continue;
            }
            const QRect area = label->geometry();
            if (area.bottom() < edit->y() || area.top() > edit->geometry().bottom()) {
                continue;
            }
            if (area.right() < edit->x() && edit->x() - area.right() <= 4) {
                left = label->text();
                QCOMPARE(label->palette().color(QPalette::WindowText) == colours::DarkShadow(),
                         dim);
            }
            if (area.left() > edit->geometry().right() &&
                area.left() - edit->geometry().right() <= 4) {
                right = label->text();
            }
        }
        QCOMPARE(left, before);
        QCOMPARE(right, after);
        QCOMPARE(edit->palette().color(QPalette::Text) == colours::DarkShadow(), dim);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // The window binds its controls through the names its builders recorded: every control's
    // name stands once in the widget tree, and the build warns of no name recorded twice and of
    // no control without a widget.
    void everyControlNameStandsOnce() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(FormParts|MainForm): ")));
        MainForm form([] { return TestDay(); });
        for (const model::ControlId& id : model::AllControls()) {
            const QString name = QString::fromStdString(model::ControlName(id));
            QVERIFY2(form.findChildren<QWidget*>(name).size() == 1, qPrintable(name));
        }
    }

    // Every static caption has the size QLabel itself gives its text, as QLabel::adjustSize
    // would set it; one that would cross its frame's edge ends there instead. Checked in a window
    // that was never shown, where no caption has been fitted into a smaller font yet.
    void captionsSizedAsQLabelMeasuresThem() {
        MainForm form([] { return TestDay(); });
        int captions = 0;
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (!label->objectName().startsWith(QStringLiteral("Label20("))) {
                continue;
            }
            ++captions;
            const QSize hint = label->sizeHint();
            const QString what = QStringLiteral("%1 '%2': %3x%4, QLabel gives %5x%6")
                                     .arg(label->objectName(), label->text())
                                     .arg(label->width())
                                     .arg(label->height())
                                     .arg(hint.width())
                                     .arg(hint.height());
            QVERIFY2(label->height() == hint.height(), qPrintable(what));
            if (label->width() != hint.width()) {
                const int edge = label->parentWidget()->width() - 4;
                QVERIFY2(label->x() + label->width() == edge && hint.width() > label->width(),
                         qPrintable(what));
            }
        }
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("Label20(%1)").arg(captions - 1)));
    }

    void pictureBoxesShowTheirPictures_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Picture1(0)", "Picture1(1)", "Picture1(2)", "Picture1(3)",
                                 "Picture1(4)", "Picture5", "Picture4"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void pictureBoxesShowTheirPictures() {
        QFETCH(QString, name);
        auto* picture = Find<QLabel>(m_form.get(), name);
        QVERIFY(picture != nullptr);
        QVERIFY(!picture->pixmap().isNull());
    }

    // Closing the main window closes every other window, the hidden manual window included.
    void shutdownClosesEveryWindow() {
        QWidget other;
        other.setWindowTitle(QStringLiteral("another window"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(m_form->close());
        QVERIFY(!other.isVisible());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(window->objectName() != QStringLiteral("HelpForm"),
                     "the manual window outlived the main window");
        }
    }
};

QUORVEL_WINDOW_TEST_MAIN(MainFormTest)
#include "main_form_test.moc"
