#pragma once
// The one watchdog of the modal windows in the Qt tests: it answers the modals a test expects,
// in turn, and fails the test on any other, or on one left open, instead of hanging in its event
// loop. A modal that a nested one covered comes back on top while its handler still runs; it is
// neither new nor unexpected then.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace quorvel::shell::testing {

class ModalWatcher : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(QWidget* modal)>;

    ModalWatcher();
    // The next modal that appears is handed to `handler`, which must close it.
    void expect(Handler handler);
    // The same for a modal that must inherit `classOrObjectName` or carry it as object name;
    // any other modal in its place is a problem and is closed.
    void expect(const QString& classOrObjectName, Handler handler);
    // Unexpected modals, modals left open, and expectations never met; clears the record.
    QStringList takeProblems();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void poll();
    bool isTaken(const QWidget* modal);
    void take(QWidget* modal);

    QTimer m_timer;
    std::deque<std::pair<QString, Handler>> m_expected;  // an empty name matches any modal
    QStringList m_problems;
    // Every modal already taken, for as long as it stays shown.
    QList<QPointer<QWidget>> m_taken;
    QPointer<QWidget> m_top;  // the modal on top at the last tick
    int m_ticksOpen = 0;
};

// A short description of a modal for failure messages: its class, object name, caption and
// message text.
QString Describe(QWidget* modal);

}  // namespace quorvel::shell::testing

// Fails the test function when the watcher saw any problem since it was last asked.
#define QUORVEL_VERIFY_MODALS(watcher)                                   \
    do {                                                                 \
        const QStringList quorvelProblems = (watcher).takeProblems();    \
        QVERIFY2(quorvelProblems.isEmpty(),                              \
                 qPrintable(quorvelProblems.join(QLatin1String("; ")))); \
    } while (false)
