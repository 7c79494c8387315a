// The pictures on a screen scaled to 200 % and 300 % (QT_SCALE_FACTOR 2 or 3, set by CTest): every
// drawing of the main window and of the version window is a rendering with one device pixel per
// screen pixel, shown at its design size, not a 1x picture blown up.

#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "shell/about_form.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

class WindowHiDpiTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    // toInt() gives 0 for an unset variable and for text such as "1.5", so both fail here. A
    // failure in initTestCase() makes Qt Test skip all the rows, which would otherwise be compared
    // with a meaningless scale.
    void initTestCase() {
        m_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toInt();
        QVERIFY2(m_scale == 2 || m_scale == 3, "QT_SCALE_FACTOR is not 2 or 3; run through ctest");
    }
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void picturesAtTheScreensResolution_data() {
        // The size is the design size, before scaling. The window column is needed because both
        // windows have a label named Picture4.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("box") << "MainForm"
                             << "Picture1(0)" << QSize(52, 52);
        QTest::newRow("tube") << "MainForm"
                              << "Picture1(1)" << QSize(52, 52);
        QTest::newRow("cone") << "MainForm"
                              << "Picture1(2)" << QSize(52, 52);
        QTest::newRow("sphere") << "MainForm"
                                << "Picture1(3)" << QSize(52, 52);
        QTest::newRow("prism") << "MainForm"
                               << "Picture1(4)" << QSize(52, 52);
        QTest::newRow("cross rib") << "MainForm"
                                   << "Picture5" << QSize(100, 100);
        QTest::newRow("banner") << "MainForm"
                                << "Picture4" << QSize(320, 12);
        QTest::newRow("version icon") << "AboutForm"
                                      << "picIcon" << QSize(64, 64);
        QTest::newRow("version banner") << "AboutForm"
                                        << "Picture4" << QSize(320, 12);
    }

    void picturesAtTheScreensResolution() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        AboutForm about;
        // The casts give both branches one type. The version window is built for every row but
        // never shown, so its pictures must have their full resolution as soon as it is
        // constructed.
        const QWidget* host = window == QStringLiteral("AboutForm")
                                  ? static_cast<QWidget*>(&about)
                                  : static_cast<QWidget*>(m_form.get());
        auto* label = host->findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        const QPixmap picture = label->pixmap();
        // The ratio and the pixel count must agree. At scale 2 a 52 x 52 drawing has 104 x 104
        // pixels, and at scale 3 it has 156 x 156; divided by the ratio, both give 52 again. A 1x
        // picture would fail at the ratio.
        QCOMPARE(picture.devicePixelRatio(), qreal(m_scale));
        QCOMPARE(picture.size(), size * m_scale);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }

  private:
    int m_scale = 0;
};

QUORVEL_WINDOW_TEST_MAIN(WindowHiDpiTest)
#include "window_hidpi_test.moc"
