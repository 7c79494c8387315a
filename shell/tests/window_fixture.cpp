/*
 * Shows the main window on the fixed test day, takes it down again with a check for stray modals,
 * and reads its result labels.
 */
#include "shell/tests/window_fixture.h"

#include <QLabel>
#include <QTest>

namespace quorvel::shell::testing {

std::unique_ptr<MainForm> ShowMainForm() {
    auto form = std::make_unique<MainForm>([] { return TestDay(); });
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the main window did not become active");
    }
    return form;
}

void ShownFormTest::closeForm() {
    // The form goes first, so a modal raised while it is destroyed is still among the problems
    // collected next.
    m_form.reset();
    const QStringList problems = m_modals.takeProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

QStringList ResultTexts(const QWidget* form) {
    QStringList texts;
    for (const QString& name : kResultLabels) {
        texts << Find<QLabel>(form, name)->text();
    }
    return texts;
}

}  // namespace quorvel::shell::testing
