// The toolkit's floor for start-up time and memory: an empty QMainWindow, shown, nothing else.
// With --text it also shows one line of Japanese text in the window's design font, which is the
// floor of any window that shows text: fontconfig and a CJK font are loaded then.
// bench/startup.sh measures both beside quorvel under the same Xvfb.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    if (text) {
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare");
    if (text) {
        auto* label = new QLabel(QStringLiteral("直方体 円筒・円柱 Quorvel"), &window);
        label->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック")));
        window.setCentralWidget(label);
    }
    window.show();
    return app.exec();
}
