/*
 * Shows notices and errors as modal boxes over the active window: notices with no icon and the
 * caller's title, errors with a warning icon and a fixed program title.
 */
#include "workspace/MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxReporter::notice(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBoxReporter::error(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tolmarix"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
