#pragma once
// Starting the system calculator next to the application, detached and never waited on. On
// Windows the program comes from the platform and "WINDIR"; elsewhere it is the first of the
// common desktop calculators found on PATH.

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::shell {

// The calculators looked for on PATH, in order of preference.
const QStringList& DesktopCalculators();

// Starts the calculator; when none can start, shows a warning (parented to `parent`) naming the
// programs looked for, and the application goes on. Returns whether a calculator was started.
bool LaunchCalculator(QWidget* parent);

// The warning's text.
QString CalculatorFailureText();

}  // namespace quorvel::shell
