// picture_pixels: writes the pictures of this folder as C++ pixel arrays, so that the window shows
// them without decoding a PNG file at start-up. Every picture NAME is read from NAME.png,
// NAME@2x.png and NAME@3x.png and stored in the format a QPixmap holds it in (premultiplied
// ARGB32), the 1x pixels of all pictures first, so that the pages a 1x screen touches lie together.
//
//   picture_pixels OUTPUT.cpp RESOURCE_FOLDER NAME...
//
// The build runs it (shell/window_sources.cmake); a picture that cannot be read fails the build.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kScales = 3;

struct Picture {
    QString name;
    std::array<QImage, kScales> frames;  // 1x, 2x, 3x
};

QString FileFor(const QDir& folder, const QString& name, int scale) {
    return folder.filePath(scale == 1 ? name + QStringLiteral(".png")
                                      : QStringLiteral("%1@%2x.png").arg(name).arg(scale));
}

bool Read(const QDir& folder, const QString& name, Picture& picture) {
    picture.name = name;
    for (int scale = 1; scale <= kScales; ++scale) {
        const QString file = FileFor(folder, name, scale);
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "picture_pixels: cannot read %s: %s\n", qPrintable(file),
                         qPrintable(reader.errorString()));
            return false;
        }
        picture.frames[scale - 1] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return true;
}

QString ArrayName(int index, int scale) {
    return QStringLiteral("kPixels%1x%2").arg(index).arg(scale);
}

void WriteArray(QSaveFile& out, const QString& array, const QImage& image) {
    out.write(QStringLiteral("alignas(16) const std::uint32_t %1[%2] = {")
                  .arg(array)
                  .arg(qsizetype(image.width()) * image.height())
                  .toLatin1());
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (column++ % 8 == 0) {
                out.write("\n   ");
            }
            // Fully transparent pixels are common; "0" keeps the file small.
            out.write(row[x] == 0
                          ? QByteArray(" 0,")
                          : " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',');
        }
    }
    out.write("\n};\n");
}

bool Write(const QString& target, const std::vector<Picture>& pictures) {
    // Written whole or not at all: a half-written file would look up to date to the next build.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture_pixels: cannot write %s\n", qPrintable(target));
        return false;
    }
    out.write(
        "// Written by picture_pixels from the PNG files in shell/resources; not to be edited.\n"
        "#include \"shell/picture_pixels.h\"\n\n"
        "namespace quorvel::shell::pixels {\n\nnamespace {\n\n");
    for (int scale = 1; scale <= kScales; ++scale) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            WriteArray(out, ArrayName(int(i), scale), pictures[i].frames[scale - 1]);
        }
    }
    out.write("\n}  // namespace\n\nconst Picture kPictures[] = {\n");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out.write(QStringLiteral("    {\"%1\",\n     {").arg(pictures[i].name).toLatin1());
        for (int scale = 1; scale <= kScales; ++scale) {
            const QImage& image = pictures[i].frames[scale - 1];
            out.write(QStringLiteral("%1{%2, %3, %4}")
                          .arg(scale == 1 ? QString() : QStringLiteral(", "))
                          .arg(image.width())
                          .arg(image.height())
                          .arg(ArrayName(int(i), scale))
                          .toLatin1());
        }
        out.write("}},\n");
    }
    out.write(QStringLiteral("};\n\nconst int kPictureCount = %1;\n\n}  // namespace "
                             "quorvel::shell::pixels\n")
                  .arg(pictures.size())
                  .toLatin1());
    if (!out.commit()) {
        std::fprintf(stderr, "picture_pixels: cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: picture_pixels OUTPUT.cpp RESOURCE_FOLDER NAME...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    std::vector<Picture> pictures(std::size_t(argc - 3));
    for (int i = 3; i < argc; ++i) {
        if (!Read(folder, QString::fromLocal8Bit(argv[i]), pictures[std::size_t(i - 3)])) {
            return 1;
        }
    }
    return Write(QString::fromLocal8Bit(argv[1]), pictures) ? 0 : 1;
}
