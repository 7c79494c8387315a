#include "shell/calculator_launcher.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "shapes/shape_result.h"
#ifdef Q_OS_WIN
#include <QSysInfo>

#include "model/main_model.h"
#endif

namespace quorvel::shell {

namespace {

#ifdef Q_OS_WIN
// The platform identifier, read afresh on every launch: 2 for the NT family (every Windows that
// Qt 6 runs on), -1 when the kernel is not recognised.
int PlatformId() {
    return QSysInfo::kernelType() == QLatin1String("winnt") ? 2 : -1;
}

bool StartWindowsCalculator() {
    const QString windir = qEnvironmentVariable("WINDIR");
    if (windir.isEmpty()) {
        return false;
    }
    const std::string path = model::WindowsCalculatorPath(PlatformId(), windir.toStdString());
    return !path.empty() && QProcess::startDetached(QString::fromStdString(path), {});
}
#else
bool StartDesktopCalculator() {
    for (const QString& name : DesktopCalculators()) {
        const QString path = QStandardPaths::findExecutable(name);
        // A program that is found but does not start leaves the next one a chance.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

const QStringList& DesktopCalculators() {
    static const QStringList names = {
        QStringLiteral("gnome-calculator"),
        QStringLiteral("kcalc"),
        QStringLiteral("qalculate-qt"),
        QStringLiteral("qalculate-gtk"),
        QStringLiteral("galculator"),
        QStringLiteral("mate-calc"),
        QStringLiteral("xcalc"),
    };
    return names;
}

QString CalculatorFailureText() {
#ifdef Q_OS_WIN
    return QStringLiteral(
        "電卓を起動できませんでした。\n"
        "WINDIR のフォルダーにある Calc.exe を探しました。");
#else
    return QStringLiteral(
               "電卓を起動できませんでした。\n"
               "PATH から次のプログラムを探しました：\n") +
           // One name a line: a line of several names wraps, and may wrap at a hyphen.
           DesktopCalculators().join(QLatin1Char('\n'));
#endif
}

bool LaunchCalculator(QWidget* parent) {
#ifdef Q_OS_WIN
    const bool started = StartWindowsCalculator();
#else
    const bool started = StartDesktopCalculator();
#endif
    if (!started) {
        QMessageBox::warning(parent, QString::fromUtf8(kApplicationTitle), CalculatorFailureText());
    }
    return started;
}

}  // namespace quorvel::shell
