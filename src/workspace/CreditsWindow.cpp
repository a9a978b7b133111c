/*
 * Builds the Info dialog: wrapping labels with the program text, version and licence note, a
 * read-only box with the licence bundled as a resource, and an OK button. OK and every reject path
 * only hide the dialog and emit finished(), so the same window can be shown again.
 */
#include "workspace/CreditsWindow.h"

#include "widgets/Controls.h"
#include "widgets/WindowActivation.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CreditsWindow::CreditsWindow()
{
    setObjectName(QStringLiteral("AFormInfo"));
    setWindowTitle(tr("Info"));

    auto* layout = new QVBoxLayout(this);
    // Each pair gives the label's object name and its text; the version line is not passed through
    // tr().
    const std::pair<const char*, QString> lines[] = {
        {"Label1", tr("Tolmarix – der Karteneditor für Mehrspielerkarten")},
        {"Label2", tr("Geschrieben vom Tolmarix-Team. Vielen Dank an alle, die Karten gebaut, "
                      "getestet und Fehler gemeldet haben!")},
        {"Label3", tr("Fragen, Wünsche und Fehlerberichte sind jederzeit willkommen – schreiben Sie uns!")},
        {"Label4", QStringLiteral("Programm: Tolmarix, Version " TOLMARIX_VERSION)},
        {"Label5", tr("Lizenz: GNU General Public License, Version 3 oder jede spätere Version "
                      "(GPL-3.0-or-later). Tolmarix ist freie Software und wird ohne jede "
                      "Gewährleistung weitergegeben; die Bedingungen stehen hier:")},
    };
    for (const auto& [name, text] : lines) {
        QLabel* label = makeLabel(this, QLatin1String(name), text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* licence = new QPlainTextEdit(this);
    licence->setObjectName(QStringLiteral("Lizenztext"));
    licence->setReadOnly(true);
    licence->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFile text(QStringLiteral(":/LICENSE"));
    // When the resource cannot be opened, the box stays empty and the dialog still builds.
    if (text.open(QIODevice::ReadOnly))
        licence->setPlainText(QString::fromUtf8(text.readAll()));
    // The box is sized for about 80 columns and 14 lines in its own font; turning wrapping off
    // keeps the licence's own line breaks.
    licence->setMinimumSize(licence->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('x'))),
                            licence->fontMetrics().lineSpacing() * 14);
    layout->addWidget(licence);
    QPushButton* ok = makeButton(this, QStringLiteral("Command1"), tr("&OK"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &CreditsWindow::reject);
    WindowActivation::watch(this);
}

void CreditsWindow::reject()
{
    // Emits this class's own finished() without a result, and sets no result code.
    hide();
    Q_EMIT finished();
}
