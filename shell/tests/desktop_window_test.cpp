// The main window on a real X desktop with a window manager (run by desktop_session.sh): its frame,
// title bar included, lies inside the screen's available area at its top-left corner; where that
// area is smaller than the window, the window takes the available size and its client area
// scrolls with its design size kept. QUORVEL_DESKTOP names the desktop the session set up:
//   large   1280 x 1024, the window fits
//   panel   1366 x 768 with a 48-pixel desktop panel at the bottom
//   small   1024 x 600
//   scaled  1920 x 1080 at QT_SCALE_FACTOR=1.5

#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "shell/form_widgets.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

constexpr int kPanelHeight = 48;

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<int> Numbers(const QString& text) {
    QList<int> numbers;
    const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        numbers << it.next().captured().toInt();
    }
    return numbers;
}

int Field(const QString& report, const QString& name) {
    const QRegularExpression line(QRegularExpression::escape(name) +
                                  QStringLiteral(":\\s*(-?\\d+)"));
    const auto match = line.match(report);
    return match.hasMatch() ? match.captured(1).toInt() : -100000;
}

// The window manager's frame around the client window `id`, in screen pixels, as the X server
// and the window manager tell it (not as Qt believes it is); null until the window is framed
// with a title bar.
QRect FrameOf(WId id) {
    const QString window = QString::number(id);
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const QList<int> extents =
        Numbers(Run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
                    .section(QLatin1Char('='), 1));
    if (extents.size() != 4 || extents[2] <= 0) {
        return {};
    }
    const int left = extents[0], right = extents[1], top = extents[2], bottom = extents[3];
    return {Field(info, QStringLiteral("Absolute upper-left X")) - left,
            Field(info, QStringLiteral("Absolute upper-left Y")) - top,
            Field(info, QStringLiteral("Width")) + left + right,
            Field(info, QStringLiteral("Height")) + top + bottom};
}

// The window manager's work area: the screen less the desktop panels, in screen pixels.
QRect WorkArea() {
    const QList<int> area = Numbers(
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
            .section(QLatin1Char('='), 1));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class DesktopWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init() { m_form = ShowMainForm(); }
    void cleanup() {
        m_form.reset();
        const QStringList problems = m_modals.takeProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }
    void frameAtTheTopLeftInsideTheWorkArea();
    void designSizeOrScrolledContent();

  private:
    bool scrolls() const { return m_desktop != QStringLiteral("large"); }

    QString m_desktop;
    std::unique_ptr<QWidget> m_panel;
    ModalWatcher m_modals;
    std::unique_ptr<MainForm> m_form;
};

void DesktopWindowTest::initTestCase() {
    m_desktop = qEnvironmentVariable("QUORVEL_DESKTOP");
    const QStringList known = {"large", "panel", "small", "scaled"};
    QVERIFY2(known.contains(m_desktop), "QUORVEL_DESKTOP is not set; run through ctest");
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "not on an X desktop");
    if (m_desktop == QStringLiteral("panel")) {
        // A desktop panel along the bottom edge: a dock window that reserves its height.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_panel = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        m_panel->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        m_panel->setGeometry(0, screen.height() - kPanelHeight, screen.width(), kPanelHeight);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        const QString strut =
            QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2").arg(kPanelHeight).arg(screen.width() - 1);
        Run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(m_panel->winId()), QStringLiteral("-f"),
             QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"), QStringLiteral("-set"),
             QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(),
                     screen.height() - kPanelHeight);
    }
}

// The title bar and the close box can be reached: the whole frame is inside the work area, at
// its top-left corner (at a scale factor, to the nearest screen pixel).
void DesktopWindowTest::frameAtTheTopLeftInsideTheWorkArea() {
    const WId id = m_form->winId();
    const QRect area = WorkArea();
    QVERIFY(area.isValid());
    const int slack = m_desktop == QStringLiteral("scaled") ? 1 : 0;
    QRect frame;
    const auto placed = [&] {
        frame = FrameOf(id);
        const QPoint offset = frame.topLeft() - area.topLeft();
        return frame.isValid() && area.contains(frame) && offset.x() >= 0 && offset.y() >= 0 &&
               offset.manhattanLength() <= slack;
    };
    const auto where = [&] {
        const QString window = QString::number(id);
        return QStringLiteral("frame %1, work area %2; %3 %4")
            .arg(Describe(frame), Describe(area),
                 Run(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}),
                 Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(placed(), qPrintable(where()), 5000);
    QTest::qWait(300);  // and it stays there
    QVERIFY2(placed(), qPrintable(where()));
}

void DesktopWindowTest::designSizeOrScrolledContent() {
    auto* client = Find<QWidget>(m_form.get(), "ClientArea");
    auto* scroll = m_form->findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    auto* calc = Find<QPushButton>(m_form.get(), "CalcOpen");
    // Inside, nothing changes: the client area keeps its design size and the bottom bar its place.
    QCOMPARE(client->size(), QSize(1016, 700));
    QCOMPARE(calc->geometry(), (Twips{0, 10185, 1410, 315}.toPixels()));
    // The user cannot resize the window either way.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    if (!scrolls()) {
        QVERIFY2(scroll == nullptr, "the client area scrolls on a screen large enough");
        QCOMPARE(m_form->size(), QSize(1016, 700 + m_form->menuBar()->height()));
        return;
    }
    QVERIFY2(scroll != nullptr, "the client area does not scroll on a screen too small");
    QCOMPARE(scroll->widget(), client);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    const QRect available = m_form->screen()->availableGeometry();
    QVERIFY2(m_form->frameGeometry().height() <= available.height(),
             qPrintable(Describe(m_form->frameGeometry())));
    // The bottom bar is reached by scrolling: its button, given the focus, is wholly on screen.
    calc->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), calc);
    QRect shown;
    const auto onScreen = [&] {
        shown = QRect(calc->mapToGlobal(QPoint(0, 0)), calc->size());
        return available.contains(shown) && calc->visibleRegion().boundingRect() == calc->rect();
    };
    QTRY_VERIFY2(onScreen(), qPrintable(QStringLiteral("%1, %2 of it shown")
                                            .arg(Describe(shown),
                                                 Describe(calc->visibleRegion().boundingRect()))));
}

QUORVEL_WINDOW_TEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
