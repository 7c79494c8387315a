#pragma once
// Shared pieces of the main window's tests: the modal watcher (modal_watcher.h) and a shown,
// active MainForm with a fixed clock.

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "composition/composition.h"
#include "shell/application_setup.h"
#include "shell/main_form.h"
#include "shell/tests/modal_watcher.h"

namespace quorvel::shell::testing {

// The fixed day of the tests' clock: 5 March 2014.
inline Date TestDay() {
    return {2014, 3, 5};
}

// A MainForm built in the current folder (which holds the tests' Quorvel.INI), shown and active.
std::unique_ptr<MainForm> ShowMainForm();

// The base of a test class whose every test works on a freshly shown MainForm: its init() slot
// calls showForm() and its cleanup() slot closeForm(), which fails the test on any modal that was
// unexpected, left open or expected and never seen.
class ShownFormTest : public QObject {
    Q_OBJECT

  protected:
    void showForm() { m_form = ShowMainForm(); }
    void closeForm();

    ModalWatcher m_modals;  // declared first: it still watches while the form is destroyed
    std::unique_ptr<MainForm> m_form;
};

// The result labels, in the order ResultTexts() gives their texts.
inline const QStringList kResultLabels = {"Label0", "Label1", "Label2", "Label3",
                                          "Label4", "Label5", "lblN"};
QStringList ResultTexts(const QWidget* form);

// The window's control named `name`, e.g. "Text1(0)"; null when there is none.
template <class Widget>
Widget* Find(const QWidget* form, const QString& name) {
    return form->findChild<Widget*>(name);
}

}  // namespace quorvel::shell::testing

#define QUORVEL_WINDOW_TEST_MAIN(TestClass)       \
    int main(int argc, char* argv[]) {            \
        quorvel::shell::InstallFontSubstitutes(); \
        QApplication app(argc, argv);             \
        quorvel::shell::SetUpApplication(app);    \
        TestClass test;                           \
        return QTest::qExec(&test, argc, argv);   \
    }
