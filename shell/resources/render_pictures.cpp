// render_pictures: renders the SVG drawings of this folder into the PNG files the application
// loads, each at the size written in its SVG, on a transparent background. The application
// itself then needs no SVG support at run time.
//
//   cmake --build BUILD --target render_pictures
//   QT_QPA_PLATFORM=offscreen BUILD/render_pictures shell/resources
//
// Run it after changing a drawing and commit the PNG files with the SVG.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool Render(const QDir& folder, const QString& name) {
    QSvgRenderer drawing(folder.filePath(name + QStringLiteral(".svg")));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s.svg\n", qPrintable(name));
        return false;
    }
    QImage image(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    const QString target = folder.filePath(name + QStringLiteral(".png"));
    if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(target), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);  // the drawings' texts need the fonts
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures RESOURCE_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const QString& svg : folder.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        ok = Render(folder, svg.chopped(4)) && ok;
    }
    return ok ? 0 : 1;
}
