// The toolkit's floor for start-up time and memory: an empty QMainWindow, shown, nothing else.
// bench/startup.sh measures it beside quorvel under the same Xvfb.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare");
    window.show();
    return app.exec();
}
