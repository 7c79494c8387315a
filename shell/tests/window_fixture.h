#pragma once
// Shared pieces of the main window's tests: a watcher that answers the modal dialogs a test
// expects and fails the test on any other (instead of hanging in its event loop), and a shown,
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

namespace quorvel::shell::testing {

class ModalWatcher : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(QWidget* modal)>;

    ModalWatcher();
    // The next modal that appears is handed to `handler`, which must close it.
    void expect(Handler handler);
    // Unexpected modals, modals left open, and expectations never met; clears the record.
    QStringList takeProblems();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void poll();
    bool isTaken(const QWidget* modal);
    void take(QWidget* modal);

    QTimer m_timer;
    std::deque<Handler> m_expected;
    QStringList m_problems;
    // Every modal already taken, for as long as it stays shown. One that a nested modal covered
    // comes back on top while its handler still runs, and is neither new nor unexpected then.
    QList<QPointer<QWidget>> m_taken;
    QPointer<QWidget> m_top;  // the modal on top at the last tick
    int m_ticksOpen = 0;
};

// A short description of a modal for failure messages.
QString Describe(QWidget* modal);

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
