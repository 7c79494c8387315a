/*
 * Finds the print module, resolves its factory function and keeps that in a pointer shared by all
 * calls, so later calls go straight to making a new Printing. A failed search is not remembered:
 * the pointer stays null and the next call looks again.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "shell/printing.h"

namespace quorvel::shell {

namespace {

using Factory = Printing* (*)();

const QString kModuleName = QStringLiteral("quorvel-print.so");

Factory g_factory = nullptr;  // once loaded, the module is never unloaded

}  // namespace

QStringList PrintingModuleCandidates(const QString& programFolder) {
    const QDir folder(programFolder);
    return {QDir::cleanPath(folder.filePath(kModuleName)),
            QDir::cleanPath(folder.filePath(QStringLiteral(QUORVEL_PRINT_MODULE_FROM_PROGRAM)))};
}

std::unique_ptr<Printing> NewPrinting(QString& failure) {
    if (g_factory == nullptr) {
        QStringList reasons;
        for (const QString& path :
             PrintingModuleCandidates(QCoreApplication::applicationDirPath())) {
            // A missing candidate adds no reason, so when no file exists the failure is just its
            // first line.
            if (!QFileInfo::exists(path)) {
                continue;
            }
            // Qt's print plugins and the printers live on after this QLibrary: no unload.
            QLibrary module(path);
            // resolve() loads the library first, so null means either a failed load or a missing
            // function; errorString() tells which.
            g_factory = reinterpret_cast<Factory>(module.resolve("QuorvelNewPrinting"));
            if (g_factory != nullptr) {
                break;
            }
            reasons << module.errorString();
        }
        if (g_factory == nullptr) {
            failure = QStringLiteral("印刷機能（%1）を読み込めませんでした。").arg(kModuleName);
            if (!reasons.isEmpty()) {
                failure += QLatin1Char('\n') + reasons.join(QLatin1Char('\n'));
            }
            return nullptr;
        }
    }
    return std::unique_ptr<Printing>(g_factory());
}

}  // namespace quorvel::shell
