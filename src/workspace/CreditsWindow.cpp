#include "workspace/CreditsWindow.h"

#include "workspace/Controls.h"
#include "workspace/WindowActivation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CreditsWindow::CreditsWindow()
{
    setObjectName(QStringLiteral("AFormInfo"));
    setWindowTitle(QStringLiteral("Info"));

    auto* layout = new QVBoxLayout(this);
    const std::pair<const char*, QString> lines[] = {
        {"Label1", QStringLiteral("Tolmarix – der Karteneditor für Mehrspielerkarten")},
        {"Label2", QStringLiteral("Geschrieben vom Tolmarix-Team. Vielen Dank an alle, die Karten gebaut, "
                                  "getestet und Fehler gemeldet haben!")},
        {"Label3", QStringLiteral("Fragen, Wünsche und Fehlerberichte sind jederzeit willkommen – schreib uns!")},
        {"Label4", QStringLiteral("Hauptprogrammierer: (Name folgt – Platzhalter)")},
        {"Label5", QStringLiteral("E-Mail: (Adresse folgt – Platzhalter)")},
        {"Label6", QStringLiteral("Messenger: (Nummer folgt – Platzhalter)")},
        {"Label7", QStringLiteral("Homepage: (Adresse folgt – Platzhalter)")},
    };
    for (const auto& [name, text] : lines) {
        QLabel* label = makeLabel(this, QLatin1String(name), text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    QPushButton* ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &CreditsWindow::reject);
    WindowActivation::watch(this);
}

void CreditsWindow::reject()
{
    hide();
    Q_EMIT finished();
}
