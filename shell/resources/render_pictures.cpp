// render_pictures: renders the SVG drawings of this folder into the PNG files the application
// loads, each at the size written in its SVG and at twice and three times that size for screens
// at 200 % and 300 % (NAME@2x.png, NAME@3x.png), on a transparent background. The application
// itself then needs no SVG support at run time.
//
//   cmake --build BUILD --target render_pictures
//   QT_QPA_PLATFORM=offscreen BUILD/render_pictures shell/resources
//
// With --icons it renders one drawing as the square desktop icons of the hicolor theme,
// ICON_FOLDER/NxN/apps/NAME.png for every size N:
//
//   QT_QPA_PLATFORM=offscreen BUILD/render_pictures --icons shell/resources/window_icon.svg \
//       packaging/icons/hicolor example.quorvel.Quorvel 16 22 24 32 48 64 128 256
//
// Run it after changing a drawing and commit the PNG files with the SVG.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool Render(QSvgRenderer& drawing, QSize size, const QString& target) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    if (!QDir().mkpath(QFileInfo(target).path()) || !image.save(target, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(target), image.width(), image.height());
    return true;
}

bool Load(QSvgRenderer& drawing, const QString& file) {
    if (!drawing.load(file)) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(file));
        return false;
    }
    return true;
}

int RenderFolder(const QDir& folder) {
    bool ok = true;
    for (const QString& svg : folder.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        QSvgRenderer drawing;
        if (!Load(drawing, folder.filePath(svg))) {
            ok = false;
            continue;
        }
        const QString name = folder.filePath(svg.chopped(4));
        ok = Render(drawing, drawing.defaultSize(), name + QStringLiteral(".png")) && ok;
        for (const int scale : {2, 3}) {
            ok = Render(drawing, drawing.defaultSize() * scale,
                        name + QStringLiteral("@%1x.png").arg(scale)) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}

int RenderIcons(const QStringList& args) {
    QSvgRenderer drawing;
    if (!Load(drawing, args[0])) {
        return 1;
    }
    bool ok = true;
    for (const QString& sizeText : args.mid(3)) {
        const int size = sizeText.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render_pictures: %s is not an icon size\n", qPrintable(sizeText));
            return 2;
        }
        const QString target =
            QStringLiteral("%1/%2x%2/apps/%3.png").arg(args[1]).arg(size).arg(args[2]);
        ok = Render(drawing, QSize(size, size), target) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);  // the drawings' texts need the fonts
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 1 && args[0] != QStringLiteral("--icons")) {
        return RenderFolder(QDir(args[0]));
    }
    if (args.size() >= 5 && args[0] == QStringLiteral("--icons")) {
        return RenderIcons(args.mid(1));
    }
    std::fprintf(stderr,
                 "usage: render_pictures RESOURCE_FOLDER\n"
                 "       render_pictures --icons SVG ICON_FOLDER NAME SIZE...\n");
    return 2;
}
