// The compiled-in pictures are exactly their PNG files: for every PNG drawing in shell/resources
// and every rendering (1x, 2x, 3x), the pixmap the window shows equals the one Qt makes from
// decoding the file, pixel for pixel, in the same format and at the same device pixel ratio. A
// pixel array left stale after a drawing changed, or a picture missing from the build, fails here.

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include "shell/pictures.h"

using namespace quorvel::shell;

namespace {

QDir Folder() {
    return QDir(QStringLiteral(QUORVEL_PICTURE_FOLDER));
}

// What the window showed when it decoded the file itself.
QImage Decoded(const QString& file) {
    QImageReader reader(Folder().filePath(file), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read()).toImage();
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureIsItsPngFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("file");
        const QStringList drawings = Folder().entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!drawings.isEmpty());
        for (const QString& png : drawings) {
            if (png.contains(QLatin1Char('@'))) {
                continue;
            }
            const QString name = png.chopped(4);
            // 1.5 takes the next larger rendering.
            const struct {
                qreal ratio;
                QString file;
            } renderings[] = {{1, png},
                              {1.5, name + QStringLiteral("@2x.png")},
                              {3, name + QStringLiteral("@3x.png")}};
            for (const auto& rendering : renderings) {
                QTest::addRow("%s at %g", qPrintable(name), rendering.ratio)
                    << name << rendering.ratio << rendering.file;
            }
        }
    }

    void everyPictureIsItsPngFile() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QString, file);
        const QImage expected = Decoded(file);
        QVERIFY2(!expected.isNull(), qPrintable(file));
        const QImage shown = LoadPicture(name, ratio).toImage();
        QVERIFY2(!shown.isNull(), "the picture is not compiled in");
        QCOMPARE(shown.format(), expected.format());
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
        QVERIFY2(shown == expected, "the pixels differ from the PNG file's");
        // The file itself is drawn, not blank: more than one colour.
        const QRgb first = expected.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < expected.height() && !varied; ++y) {
            for (int x = 0; x < expected.width() && !varied; ++x) {
                varied = expected.pixel(x, y) != first;
            }
        }
        QVERIFY(varied);
    }

    // The window icon holds the 1x rendering (and, on a scaled screen, the larger one).
    void windowIconIsItsPngFile() {
        const QIcon icon = LoadIcon(QString::fromUtf8(pictures::kWindowIcon));
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage(), Decoded(QStringLiteral("window_icon.png")));
    }

    void unknownNameIsNoPicture() {
        QVERIFY(LoadPicture(QStringLiteral("window_icon.png"), 1).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
