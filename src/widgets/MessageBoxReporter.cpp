/*
 * Implements the Reporter calls with modal QMessageBox and QFileDialog instances parented to
 * whatever window is active at the call. Each call blocks until the user closes the box or dialog.
 * Errors, information and questions carry the program name as title; notices take the caller's
 * title and no icon.
 */
#include "widgets/MessageBoxReporter.h"

#include "document/MapFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() under the MessageBoxReporter context for the dialog texts, since the class itself
    // is no QObject.
    Q_DECLARE_TR_FUNCTIONS(MessageBoxReporter)
};
} // namespace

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

void MessageBoxReporter::information(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tolmarix"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString MessageBoxReporter::ask(const QString& text, const QStringList& buttons, const QString& preferred,
                                const QString& escape)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tolmarix"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const QString& caption : buttons) {
        // The escape caption gets the reject role and every other caption the accept role. A
        // caption equal to both preferred and escape becomes default and escape button at once.
        QPushButton* button = box.addButton(caption, caption == escape ? QMessageBox::RejectRole
                                                                       : QMessageBox::AcceptRole);
        if (caption == preferred)
            box.setDefaultButton(button);
        if (caption == escape)
            box.setEscapeButton(button);
    }
    box.exec();
    const auto* pressed = qobject_cast<const QPushButton*>(box.clickedButton());
    // Mnemonic ampersands are stripped, so "&Ja" comes back as "Ja". When no push button was
    // clicked, the escape text is returned.
    return pressed ? pressed->text().remove(QLatin1Char('&')) : escape;
}

QString MessageBoxReporter::chooseFile(FileChoice kind, const QString& start)
{
    const QString maps = Texts::tr("Tolmarix-Karten (*%1)").arg(MapFile::kExtension);
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case FileChoice::OpenMap:
        return QFileDialog::getOpenFileName(parent, Texts::tr("Karte öffnen"), start, maps);
    case FileChoice::SaveMap: {
        QFileDialog dialog(parent, Texts::tr("Karte speichern unter"), start, maps);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets the map's.
        dialog.setDefaultSuffix(MapFile::kExtension.mid(1));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    case FileChoice::ImportScript:
        return QFileDialog::getOpenFileName(parent, Texts::tr("Skript importieren"), start,
                                            Texts::tr("Skripte (*.txt);;Alle Dateien (*)"));
    case FileChoice::ScriptFolder:
        return QFileDialog::getExistingDirectory(parent, Texts::tr("Ordner für das Skript wählen"), start);
    case FileChoice::GameFolder:
        return QFileDialog::getExistingDirectory(parent, Texts::tr("Spielordner wählen"), start);
    }
    return {};
}
