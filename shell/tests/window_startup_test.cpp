// Start-up of the main window beyond its texts: the manual window exists hidden once the
// window's first frame is painted (not before), no printer support and no image plugin is loaded
// before they are needed, and the commands are there for a command that comes before the first
// turn of the event loop, and not after a close.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

QList<QWidget*> ManualWindows(const QWidget* form) {
    return form->findChildren<QWidget*>(QStringLiteral("HelpForm"));
}

// Counts the paint events of a window and its widgets, and the manual windows there were when
// the window itself was first painted and when its last widget of the first frame was.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(QWidget* form) : m_form(form) { qApp->installEventFilter(this); }
    ~FirstFrameWatch() override { qApp->removeEventFilter(this); }

    int formPaints = 0;
    int manualsAtFirstPaint = -1;
    int manualsAtLastPaintOfFrame = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_form) {
            if (++formPaints == 1) {
                manualsAtFirstPaint = int(ManualWindows(m_form).size());
            }
        } else if (formPaints == 1 && m_form->isAncestorOf(widget)) {
            manualsAtLastPaintOfFrame = int(ManualWindows(m_form).size());
        }
        return false;
    }

  private:
    QWidget* m_form;
};

}  // namespace

class WindowStartupTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        const QStringList problems = m_modals.takeProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    // Runs first: nothing in this process has printed yet.
    void startUpLoadsNoPrinterSupport() {
        const auto form = ShowMainForm();
        QTRY_COMPARE(ManualWindows(form.get()).size(), 1);
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly)) {
            QSKIP("no /proc/self/maps on this system");
        }
        const QByteArray loaded = maps.readAll();
        QVERIFY2(!loaded.contains("printsupport/libcupsprintersupport"),
                 "Qt's CUPS plugin was loaded at start-up");
        QVERIFY2(!loaded.contains("/libcups.so"), "libcups was loaded at start-up");
        // The pictures are compiled-in pixels, and the menu bar's overflow icon is read when
        // first drawn: reading an image by a guessed format would load every installed plugin.
        QVERIFY2(!loaded.contains("/imageformats/"), "an image plugin was loaded at start-up");
    }

    // The menu bar's overflow button gets its icon when it is first drawn: Fusion's own.
    void menuOverflowIconIsFusions() {
        const auto form = ShowMainForm();
        auto* overflow = form->menuBar()->findChild<QToolButton*>();
        QVERIFY(overflow != nullptr);
        QVERIFY(!overflow->icon().isNull());
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const int size : {8, 16, 32}) {
            const QImage expected =
                fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                    .pixmap(size)
                    .toImage();
            QVERIFY(!expected.isNull());
            QCOMPARE(overflow->icon().pixmap(size).toImage(), expected);
        }
    }

    // The design font is missing here; the window's texts are drawn in IPAPGothic, plain, bold
    // and italic, at every size the window uses.
    void designFontDrawnInItsStandIn() {
        const auto form = ShowMainForm();
        for (const char* name : {"Picture2", "Label3", "Label20(0)", "LabelOS", "Text1(0)"}) {
            auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(widget != nullptr, name);
            QCOMPARE(widget->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("IPAPGothic"));
        }
    }

    // The manual window is built after the first frame: no widget of it waits for the manual.
    void manualWindowBuiltAfterTheFirstFrame() {
        MainForm form([] { return TestDay(); });
        FirstFrameWatch watch(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(watch.formPaints >= 1);
        QCOMPARE(watch.manualsAtFirstPaint, 0);
        QCOMPARE(watch.manualsAtLastPaintOfFrame, 0);
        QTRY_COMPARE(ManualWindows(&form).size(), 1);
        QVERIFY(!ManualWindows(&form).first()->isVisible());
    }

    void manualWindowHiddenAfterStartUp() {
        const auto form = ShowMainForm();
        QTRY_COMPARE(ManualWindows(form.get()).size(), 1);
        QWidget* manual = ManualWindows(form.get()).first();
        QVERIFY(manual->isWindow());
        QVERIFY(!manual->isVisible());
        QTest::qWait(50);  // a later turn of the event loop builds no second one
        QCOMPARE(ManualWindows(form.get()), QList<QWidget*>{manual});
    }

    // A command before the first turn of the event loop makes the commands itself; the turn
    // then keeps them, with their manual window.
    void commandBeforeTheFirstTurn() {
        MainForm form([] { return TestDay(); });
        m_modals.expect([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        form.findChild<QAction*>(QStringLiteral("about"))->trigger();
        QCOMPARE(ManualWindows(&form).size(), 1);
        const QPointer<QWidget> manual = ManualWindows(&form).first();
        QTest::qWait(50);
        QVERIFY(manual);
        QCOMPARE(ManualWindows(&form), QList<QWidget*>{manual.data()});
    }

    // Closed before the first turn: shut down, so no manual window is built afterwards.
    void closedBeforeTheFirstTurn() {
        MainForm form([] { return TestDay(); });
        form.show();
        QVERIFY(form.close());
        QTest::qWait(50);
        QVERIFY(ManualWindows(&form).isEmpty());
    }

  private:
    ModalWatcher m_modals;
};

QUORVEL_WINDOW_TEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
