/*
 * Edits the map-wide options: the map's name, its start message, the folder the script is written
 * to and one percentage box per entry of spellChances(). The boxes start at defaults and take the
 * texts the document carries. OK checks every box and stores one batch in the map section,
 * together with the typed texts as carried values, then hides the window and signals confirmed.
 * Stored folder changes, map replacement and carried-text changes refill the boxes.
 */
#include "editors/MapOptionsWindow.h"

#include "editors/BoxTips.h"

#include "document/MapDocument.h"
#include "editors/FormBoxes.h"
#include "export/ChanceText.h"
#include "export/ScriptFolder.h"
#include "export/SpellChances.h"
#include "export/StatementProblems.h"
#include "script/MapName.h"
#include "statements/EditorMemory.h"
#include "widgets/Controls.h"
#include "widgets/Reporter.h"
#include "widgets/WindowActivation.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The chance boxes fill a column of 15 rows before starting the next pair of label and box
// columns.
constexpr int kRowsPerColumn = 15;
} // namespace

MapOptionsWindow::MapOptionsWindow(MapDocument& document, Reporter& reporter)
    : document_(document), reporter_(reporter)
{
    setObjectName(QStringLiteral("AForm5"));
    setWindowTitle(tr("Mapoptionen"));
    WindowActivation::watch(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), tr("Mapoptionen")));

    auto* mapTexts = new QFormLayout;
    name_ = makeTextBox(this, QStringLiteral("name_karte"));
    message_ = makeTextBox(this, QStringLiteral("startnachricht_karte"));
    name_->setToolTip(boxTip::mapName());
    message_->setToolTip(boxTip::startMessage());
    // Both texts are checked again on every change, so their frames follow the typing.
    for (QLineEdit* text : {name_, message_})
        connect(text, &QLineEdit::textChanged, this, &MapOptionsWindow::markProblems);
    mapTexts->addRow(tr("Name der Karte:"), name_);
    mapTexts->addRow(tr("Nachricht am Start des Spieles:"), message_);
    folder_ = makeTextBox(this, QStringLiteral("skriptordner_karte"));
    folder_->setToolTip(tr("Der Ordner, in den „Erstellen“ das Skript schreibt. Leer: neben die "
                           "Kartendatei, bei einer nie gespeicherten Karte in den Arbeitsordner."));
    QPushButton* chooseFolder = makeButton(this, QStringLiteral("skriptordner_waehlen"), tr("Wählen…"));
    connect(chooseFolder, &QPushButton::clicked, this, &MapOptionsWindow::chooseScriptFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(chooseFolder);
    mapTexts->addRow(tr("Ordner des Skripts:"), folderRow);
    layout->addLayout(mapTexts);

    auto* frame = new QGroupBox(tr("Chance um einen Einwegzauber zu finden: (In Prozent)"), this);
    frame->setObjectName(QStringLiteral("chance_zauber_gb"));
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const SpellChance& chance : spellChances()) {
        auto* box = makeTextBox(frame, chance.boxName.toString());
        auto* label = new QLabel(chance.caption.toString(), frame);
        // The tip gets the caption without its last character.
        box->setToolTip(boxTip::chance(chance.caption.chopped(1).toString()));
        label->setBuddy(box);
        // Each column pair holds a label and its box: the 18th chance, row 17, goes to grid row 2,
        // with its label in column 2 and its box in column 3.
        const int column = row / kRowsPerColumn * 2;
        grid->addWidget(label, row % kRowsPerColumn, column);
        grid->addWidget(box, row % kRowsPerColumn, column + 1);
        // chances_ keeps spellChances() order, which showDefaults and confirm rely on when they
        // pair boxes by index.
        chances_ << box;
        ++row;
    }
    layout->addWidget(frame);
    // The game's script has no statement for them: the map check warns when they differ.
    auto* note = makeLabel(this, QStringLiteral("ChancenHinweis"),
                           tr("Keine Anweisung des Skripts trägt diese Chancen: Das Spiel nimmt seine "
                              "eigenen."));
    note->setWordWrap(true);
    layout->addWidget(note);

    QPushButton* ok = makeButton(this, QStringLiteral("ok_button"), tr("&OK"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &MapOptionsWindow::confirm);

    showMapTexts();
    connect(&document_, &MapDocument::replaced, this, &MapOptionsWindow::showMapTexts);
    // A change in the map section reloads only the folder box, leaving the typed name, message and
    // chances alone.
    connect(&document_, &MapDocument::entriesChanged, this, [this](const QString& section) {
        if (section == kMapSection)
            showScriptFolder();
    });
    connect(&document_, &MapDocument::carriedChanged, this, [this](const QStringList& names) {
        // Only the name box's carried key is checked; when it changed, all boxes are refilled.
        if (names.contains(carriedText::mapOptionsBox(name_->objectName())))
            showMapTexts();
    });
}

QList<QLineEdit*> MapOptionsWindow::boxes() const
{
    // The name and message boxes come first, then the chance boxes; their object names key the
    // carried texts.
    return QList<QLineEdit*>{name_, message_} + chances_;
}

void MapOptionsWindow::markProblems()
{
    // The stored landscape entry is checked together with the name and message as typed.
    const MapTextProblems problems
        = mapTextProblems(document_.entries().read(kMapSection, kLandscapeKey), name_->text(), message_->text());
    markBox(name_, problems.name);
    markBox(message_, problems.message);
}

void MapOptionsWindow::showEvent(QShowEvent* event)
{
    // The landscape may have changed since.
    markProblems();
    // The map may have been saved elsewhere since: the default folder follows it.
    showScriptFolder();
    QDialog::showEvent(event);
}

void MapOptionsWindow::showScriptFolder()
{
    // An empty stored folder leaves the box empty, and the placeholder then shows the default
    // folder, beside the map file or in the current directory.
    folder_->setText(document_.entries().read(kMapSection, kScriptFolderKey));
    folder_->setPlaceholderText(
        QDir::toNativeSeparators(defaultScriptFolder(document_.filePath(), QDir::currentPath())));
}

void MapOptionsWindow::chooseScriptFolder()
{
    const QString start = scriptFolder(document_.entries(), document_.filePath(), QDir::currentPath());
    // An empty choice leaves the box as it was.
    if (const QString chosen = reporter_.chooseFile(Reporter::FileChoice::ScriptFolder, start); !chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

void MapOptionsWindow::showMapTexts()
{
    // Defaults come first, so a box with no carried text shows its default rather than what the
    // last map left.
    showDefaults();
    showScriptFolder();
    for (QLineEdit* box : boxes()) {
        const auto text = document_.carried().constFind(carriedText::mapOptionsBox(box->objectName()));
        if (text != document_.carried().cend())
            box->setText(*text);
    }
}

void MapOptionsWindow::reject()
{
    // Closing without OK drops what was typed: the boxes show the defaults and the stored folder.
    showDefaults();
    showScriptFolder();
    QDialog::reject();
}

void MapOptionsWindow::showDefaults()
{
    name_->clear();
    message_->clear();
    const auto chances = spellChances();
    // Index i pairs a box with its spellChances() entry, in the order the constructor made the
    // boxes.
    for (qsizetype i = 0; i < chances_.size(); ++i)
        chances_[i]->setText(chances[std::size_t(i)].percent.toString());
}

void MapOptionsWindow::confirm()
{
    // The form-wide text check and the name check each stop before anything is stored.
    if (const QString refusal = boxTextsRefusal(this); !refusal.isEmpty()) {
        reporter_.error(refusal);
        return;
    }
    if (const QString refusal = mapNameRefusal(name_->text()); !refusal.isEmpty()) {
        reporter_.error(refusal + tr(" Es wurde nichts gespeichert."));
        name_->setFocus();
        return;
    }
    const auto chances = spellChances();
    StoreBatch batch(kMapSection);
    // Every box is read before anything is stored: one that holds no number stops it all.
    for (qsizetype i = 0; i < chances_.size(); ++i) {
        // storedChance reads the text in the default locale; an empty result means the box holds
        // no number.
        const std::optional<QString> chance = storedChance(chances_[i]->text(), QLocale());
        if (!chance) {
            QString label = chances[std::size_t(i)].caption.toString();
            label.chop(1); // its colon
            reporter_.error(
                tr("Im Feld „%1“ steht keine Zahl. Bitte eine Chance in Prozent eintragen; "
                   "es wurde nichts gespeichert.")
                    .arg(label));
            chances_[i]->setFocus();
            return;
        }
        // Keys count from 1: the first box is stored under chanceKey(1).
        batch.set(chanceKey(int(i) + 1), *chance);
    }
    batch.set(kMapNameKey, name_->text());
    batch.set(kMessageKey, message_->text());
    // Maps that never chose a folder keep the entries they always had.
    if (!folder_->text().isEmpty() || !document_.entries().read(kMapSection, kScriptFolderKey).isEmpty())
        batch.set(kScriptFolderKey, QDir::fromNativeSeparators(folder_->text()));

    // The texts as typed, keyed by box, are what showMapTexts puts back.
    CarriedValues texts;
    for (const QLineEdit* box : boxes())
        texts.insert(carriedText::mapOptionsBox(box->objectName()), box->text());

    // When tell gives false, the window stays open with its texts.
    if (!reporter_.tell(document_.confirmMapOptions(batch, texts)))
        return;
    hide();
    Q_EMIT confirmed();
}
