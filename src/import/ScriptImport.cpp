#include "import/ScriptImport.h"

#include "files/FileReading.h"
#include "import/CitadelLines.h"
#include "import/ImportedMap.h"
#include "import/ObjectLines.h"
#include "import/ScriptItem.h"
#include "import/ScriptText.h"
#include "import/StatementLayout.h"
#include "import/TownSection.h"
#include "import/VillagerLine.h"
#include "model/NumberText.h"
#include "model/ObjectKinds.h"
#include "script/MapName.h"
#include "script/ScriptLayout.h"
#include "statements/CentreChoice.h"
#include "statements/EditorMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <list>
#include <numeric>
#include <span>
#include <utility>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScriptImport)
};

using Severity = MapProblem::Severity;

QString notAsWritten()
{
    return Texts::tr("So schreibt Tolmarix diese Anweisung nicht.");
}
QString mapFull()
{
    return Texts::tr("Die Karte ist voll: Sie hält höchstens 32767 Objekte.");
}

// The lines the program writes the same into every script.
const std::vector<QStringView>& fixedLines()
{
    static const std::vector<QStringView> lines = [] {
        std::vector<QStringView> all;
        for (const auto block : {std::span<const QStringView>(kHeadBeforeLandscape),
                                 std::span<const QStringView>(kHeadAfterLandscape),
                                 std::span<const QStringView>(kComputerPlayers),
                                 std::span<const QStringView>(kTrailer)})
            all.insert(all.end(), block.begin(), block.end());
        return all;
    }();
    return lines;
}

class Importer {
public:
    explicit Importer(ScriptText text) : text_(std::move(text)), map_(int(text_.lines.size()))
    {
        // At most the whole text is kept: the room is taken only as lines come.
        qsizetype characters = 0;
        for (const QString& piece : text_.pieces)
            characters += piece.size();
        kept_.reserve(characters, qsizetype(text_.lines.size()));
        keptNumbers_.reserve(text_.lines.size());
    }

    ImportedScript run();

private:
    // The non-empty line `at` (from 0), taken apart when first asked for; nullptr past the
    // last. Only the lines from the one being read on are held.
    const ScriptItem* itemAt(std::size_t at);
    // The lines before `at` are read: they go, and so do the pieces of the text that hold
    // only lines that went.
    void dropBefore(std::size_t at);
    // Each reads the line at `at` and those that belong to it, and returns how many it took.
    std::size_t readTown(std::size_t at);
    std::size_t readObject(std::size_t at);
    std::size_t readCreature(std::size_t at);
    std::size_t readCitadel(std::size_t at);
    std::size_t readVillager(std::size_t at);
    std::size_t readLandscape(std::size_t at);
    std::size_t readMapName(std::size_t at) { return readText(at, kMapNameLine, mapName_); }
    std::size_t readMessage(std::size_t at) { return readText(at, kMessageLine, message_); }
    std::size_t readText(std::size_t at, TextLine layout, std::optional<QString>& text);
    std::size_t readFixed(std::size_t at);
    std::size_t readStray(std::size_t at)
    {
        return keep(at, Texts::tr("Sie gehört zu keinem Dorfzentrum, das so davor steht, wie Tolmarix es "
                                  "schreibt."));
    }

    using Reader = std::size_t (Importer::*)(std::size_t);
    // The reader of a statement the program writes, by its name in capitals.
    static Reader readerOf(const QString& name);
    // The readers of the statements a kind's window writes, in the order of its row.
    static std::vector<Reader> readersOf(const KindEditor& editor);

    // The line stays as it is. `why` says why a line that looks like a statement of the
    // program is none.
    std::size_t keep(std::size_t at, const QString& why);
    void keep(const ScriptItem& item, const QString& why);
    // The kept lines in the order of the script.
    KeptLines keptInOrder();
    // Adds the object a line makes, with a note when its position is no pixel's exactly.
    int add(TypeKey type, int serial, const PositionReading& position, const ScriptItem& item, std::size_t argument);
    // Notes a position that no pixel gives exactly; `subject` is what stands at the nearest.
    void notePosition(int record, const ScriptItem& item, std::size_t argument, const PositionReading& position,
                      const QString& subject);
    void finishMapOptions();
    void carryMemories();

    ScriptText text_;
    std::size_t piecesGone_ = 0;
    std::size_t nextLine_ = 0; // the lines of the text taken apart so far
    // The lines taken apart and not yet read, from line `first_` on, and whether each is kept.
    std::deque<std::pair<ScriptItem, bool>> window_;
    std::size_t first_ = 0;
    std::size_t statements_ = 0; // lines read that the game reads, or that made part of the map
    KeptLines kept_;
    std::vector<int> keptNumbers_; // of the kept lines, in the order they were kept
    ImportedMap map_;
    // A creature waiting for its citadel holds its line itself, as the text goes meanwhile.
    struct WaitingCreature {
        QString line;
        CreatureLine creature;
    };
    std::list<WaitingCreature> creatures_;
    QHash<int, QString> hutCentres_;      // the centre entry of each hut, by record
    QSet<QString> statementNames_; // of kept lines with notes, each held once
    std::optional<QString> landscape_;
    std::optional<QString> mapName_;
    std::optional<QString> message_;
    // What the editors remember after the last confirmation of each.
    std::optional<TownMemory> town_;
    std::optional<CitadelMemory> citadel_;
    std::optional<VillagerMemory> villager_;
    QString villagerAge_;
};

std::vector<Importer::Reader> Importer::readersOf(const KindEditor& editor)
{
    using Readers = std::vector<Reader>;
    return std::visit(Overloaded{
                          [](NoEditor) { return Readers{}; },
                          [](CitadelWindow) { return Readers{&Importer::readCreature, &Importer::readCitadel}; },
                          [](VillageCentreWindow) { return Readers{&Importer::readTown}; },
                          [](AbodeKind) { return Readers{&Importer::readObject}; },
                          [](StockKind) { return Readers{&Importer::readObject}; },
                          [](SceneryKind) { return Readers{&Importer::readObject}; },
                          [](WonderDispenserWindow) { return Readers{}; }, // its statement is not written
                          [](VillagerWindow) { return Readers{&Importer::readVillager}; },
                      },
                      editor);
}

Importer::Reader Importer::readerOf(const QString& name)
{
    static const QHash<QString, Reader> readers = [] {
        QHash<QString, Reader> table = {
            // The lines of a village centre's section that stand without it.
            {QStringLiteral("CREATE_NEW_TOWN_SPELL"), &Importer::readStray},
            {QStringLiteral("SET_TOWN_BELIEF"), &Importer::readStray},
            {QStringLiteral("SET_TOWN_BELIEF_CAP"), &Importer::readStray},
            {QStringLiteral("LOAD_LANDSCAPE"), &Importer::readLandscape},
            {QStringLiteral("START_GAME_MESSAGE"), &Importer::readMapName},
            {QStringLiteral("ADD_GAME_MESSAGE_LINE"), &Importer::readMessage},
        };
        for (const ObjectKind& kind : objectKinds()) {
            const std::vector<Reader> kindReaders = readersOf(kind.editor);
            Q_ASSERT(kindReaders.size() == kind.statements.size());
            for (std::size_t i = 0; i < kindReaders.size(); ++i)
                table.insert(kind.statements[i].name.toString(), kindReaders[i]);
        }
        for (QStringView line : fixedLines())
            table.insert(parseStatement(line).statement->name.toUpper(), &Importer::readFixed);
        return table;
    }();
    return readers.value(name, nullptr);
}

const ScriptItem* Importer::itemAt(std::size_t at)
{
    while (first_ + window_.size() <= at && !text_.lines.empty()) {
        const QStringView line = text_.lines.front();
        text_.lines.pop_front();
        ++nextLine_;
        if (!line.trimmed().isEmpty())
            window_.push_back({readItem(line, int(nextLine_)), false});
    }
    return at < first_ + window_.size() ? &window_[at - first_].first : nullptr;
}

void Importer::dropBefore(std::size_t at)
{
    for (; first_ < at && !window_.empty(); ++first_) {
        const auto& [item, kept] = window_.front();
        statements_ += item.parsed || !kept ? 1 : 0;
        window_.pop_front();
    }
    const std::size_t firstHeld = window_.empty() ? nextLine_ : std::size_t(window_.front().first.number - 1);
    for (; piecesGone_ < text_.pieces.size() && text_.piecesEnd[piecesGone_] <= firstHeld; ++piecesGone_)
        text_.pieces[piecesGone_] = QString();
}

ImportedScript Importer::run()
{
    std::size_t at = 0;
    for (const ScriptItem* line = itemAt(at); line; line = itemAt(at)) {
        const Reader reader = line->comment ? nullptr : readerOf(line->name);
        at += reader ? (this->*reader)(at) : keep(at, {});
        dropBefore(at);
    }
    for (const WaitingCreature& waiting : creatures_)
        keep(waiting.creature.item,
             Texts::tr("Zu dieser Kreatur steht keine Zitadelle im Skript, wie Tolmarix sie schreibt."));
    creatures_.clear();

    ImportedScript imported;
    if (statements_ == 0) {
        imported.error = at == 0 ? Texts::tr("Die Datei ist leer.")
                                        : Texts::tr("Sie enthält keine einzige Anweisung des Spieles; sie ist "
                                                    "wohl kein Skript.");
        return imported;
    }
    if (const QString escape = mapNameEscape(mapName_.value_or(QString())); !escape.isEmpty()) {
        imported.error = escape;
        return imported;
    }
    finishMapOptions();
    carryMemories();

    MapContent& content = map_.content();
    content.keptLines = keptInOrder();
    // Noted in the order of the lines but for the creatures' at the end.
    map_.notes().sortByLine();
    if (!content.keptLines.isEmpty())
        map_.note(Severity::Information,
                  content.keptLines.size() == 1 ? Texts::tr("1 Zeile übernommen")
                                                : Texts::tr("%1 Zeilen übernommen").arg(content.keptLines.size()),
                  0, 0);
    imported.content = std::move(content);
    imported.notes = map_.notes();
    return imported;
}

// The landscape, map name and start message, as if the map options had been confirmed
// with them; the spell chances are not in the script.
void Importer::finishMapOptions()
{
    OwnSections& sections = map_.content().sections;
    putEntry(sections, kMapSection, kLandscapeKey, landscape_.value_or(QString()));
    const struct {
        const std::optional<QString>& text;
        const QString& key;
        const char* box;
    } options[] = {{mapName_, kMapNameKey, "name_karte"}, {message_, kMessageKey, "startnachricht_karte"}};
    for (const auto& option : options) {
        if (!option.text)
            continue;
        putEntry(sections, kMapSection, option.key, *option.text);
        map_.carry({{carriedText::mapOptionsBox(QString::fromLatin1(option.box)), *option.text}});
    }
}

void Importer::carryMemories()
{
    if (town_)
        map_.carry(carried(*town_));
    if (citadel_)
        map_.carry(carried(*citadel_));
    if (villager_) {
        map_.carry(carried(*villager_));
        map_.carry({{carriedText::kVillagerAge, villagerAge_}});
    }
}

KeptLines Importer::keptInOrder()
{
    // Kept in the order of the lines but for the creatures still waiting for their citadels
    // at the end, a short run in order too: it is merged into place.
    const auto creatures = std::is_sorted_until(keptNumbers_.begin(), keptNumbers_.end());
    if (creatures != keptNumbers_.end()) {
        std::vector<qsizetype> order(keptNumbers_.size());
        std::iota(order.begin(), order.end(), 0);
        const auto byNumber = [&](qsizetype a, qsizetype b) {
            return keptNumbers_[std::size_t(a)] < keptNumbers_[std::size_t(b)];
        };
        const auto split = order.begin() + (creatures - keptNumbers_.begin());
        std::stable_sort(split, order.end(), byNumber);
        std::inplace_merge(order.begin(), split, order.end(), byNumber);
        kept_.reorder(order);
    }
    kept_.squeeze();
    return std::exchange(kept_, {});
}

std::size_t Importer::keep(std::size_t at, const QString& why)
{
    auto& [item, kept] = window_[at - first_];
    kept = true;
    keep(item, why);
    return 1;
}

void Importer::keep(const ScriptItem& item, const QString& why)
{
    kept_.append(item.text);
    keptNumbers_.push_back(item.number);
    if (!item.comment && !item.parsed)
        map_.notes().addUnreadable(item.number, item.problem);
    else if (!why.isEmpty())
        map_.notes().addKept(item.number, *statementNames_.insert(item.name), why);
}

int Importer::add(TypeKey type, int serial, const PositionReading& position, const ScriptItem& item,
                  std::size_t argument)
{
    const int record = map_.add(type, serial, position.point, item.number);
    if (!position.exact)
        notePosition(record, item, argument, position, QStringLiteral("„%1“").arg(ImportedMap::nameOf(type, serial)));
    return record;
}

void Importer::notePosition(int record, const ScriptItem& item, std::size_t argument, const PositionReading& position,
                            const QString& subject)
{
    const GamePoint game = gamePoint(position.point);
    map_.note(Severity::Warning,
              Texts::tr("Die Position „%1“ in Zeile %2 gibt es auf der Karte nicht genau; %3 steht an der "
                        "nächsten, „%4,%5“.")
                  .arg(item.argument(argument))
                  .arg(item.number)
                  .arg(subject, coordinateText(game.x), coordinateText(game.z)),
              record, item.number);
}

std::size_t Importer::readTown(std::size_t at)
{
    const std::optional<TownSection> section = readTownSection([&](std::size_t line) { return itemAt(at + line); });
    if (!section)
        return keep(at, Texts::tr("Das Dorfzentrum steht nicht so im Skript, wie Tolmarix es schreibt: die "
                                  "Stadt, danach ihre sechs Zauber und der Glaube der vier Spieler."));
    // A whole section that makes no village centre stays as it is, with one note.
    const auto keepSection = [&](const QString& why) {
        keep(at, why);
        for (std::size_t line = 1; line < section->lines.size(); ++line)
            keep(at + line, {});
        return section->lines.size();
    };
    if (!map_.takes(TypeKey::DorfZ, section->serial))
        return keepSection(map_.nextSerial(TypeKey::DorfZ) > section->serial
                               ? Texts::tr("Ein Dorfzentrum dieser Stadt steht schon weiter oben.")
                               : mapFull());
    const GamePoint game = gamePoint(section->position.point);
    const TownConfirmation confirmation = confirmTown(
        section->texts, section->memory, ImportedMap::nameOf(TypeKey::DorfZ, section->serial), game.x, game.z);
    if (!writesAgain(*section, confirmation.batch))
        return keepSection(notAsWritten());
    add(TypeKey::DorfZ, section->serial, section->position, *itemAt(at), 1);
    map_.store(confirmation.batch);
    town_ = confirmation.memory;
    return section->lines.size();
}

std::size_t Importer::readObject(std::size_t at)
{
    const ScriptItem& item = *itemAt(at);
    const std::optional<ObjectLine> line = readObjectLine(item);
    if (!line)
        return keep(at, notAsWritten());
    const int serial = map_.nextSerial(line->type);
    if (!map_.takes(line->type, serial))
        return keep(at, mapFull());
    const GamePoint game = gamePoint(line->position.point);
    const Confirmation confirmation = line->confirm(ImportedMap::nameOf(line->type, serial), game.x, game.z);
    const QStringView key = objectKind(line->type).statements.front().key;
    if (confirmation.refused() || !item.says(confirmation.batch.value(key), {line->positionArgument}))
        return keep(at, notAsWritten());
    const int record = add(line->type, serial, line->position, item, line->positionArgument);
    map_.store(confirmation.batch);
    if (line->type == TypeKey::Huette)
        hutCentres_.insert(record, confirmation.batch.value(u"c1"));
    return 1;
}

std::size_t Importer::readCreature(std::size_t at)
{
    const std::optional<CreatureLine> creature = ::readCreature(*itemAt(at));
    if (!creature)
        return keep(at, notAsWritten());
    WaitingCreature& waiting = creatures_.emplace_back(WaitingCreature{itemAt(at)->text.toString(), *creature});
    waiting.creature.item.text = waiting.line;
    return 1;
}

std::size_t Importer::readCitadel(std::size_t at)
{
    const ScriptItem& item = *itemAt(at);
    const std::optional<CitadelLine> citadel = ::readCitadel(item);
    if (!citadel)
        return keep(at, notAsWritten());
    // Its creature: the first one waiting of the same player, as the blocks keep the order.
    const auto waiting = std::find_if(creatures_.begin(), creatures_.end(), [&](const WaitingCreature& creature) {
        return creature.creature.playerText == citadel->playerText;
    });
    if (waiting == creatures_.end())
        return keep(at, Texts::tr("Zu dieser Zitadelle steht keine Kreatur davor, wie Tolmarix sie schreibt."));
    const int serial = citadelSerial(waiting->creature.digit, map_.nextSerial(TypeKey::Zitadelle) - 1);
    if (!map_.takes(TypeKey::Zitadelle, serial))
        return keep(at, mapFull());
    const GamePoint game = gamePoint(citadel->position.point);
    const std::optional<CitadelConfirmation> confirmation =
        confirmCitadelLines(waiting->creature, item, ImportedMap::nameOf(TypeKey::Zitadelle, serial), game.x, game.z);
    if (!confirmation)
        return keep(at, notAsWritten());
    add(TypeKey::Zitadelle, serial, citadel->position, item, 0);
    map_.store(confirmation->batch);
    citadel_ = confirmation->memory;
    creatures_.erase(waiting);
    return 1;
}

std::size_t Importer::readVillager(std::size_t at)
{
    const ScriptItem& item = *itemAt(at);
    const std::optional<VillagerLine> line = ::readVillager(item);
    if (!line)
        return keep(at, notAsWritten());
    // Its hut is the first at the hut position of its line; a hut that is not in the
    // script (never confirmed, or moved since) is set there.
    const int hut = map_.hutAt(line->hut.point);
    const int hutSerial = hut ? map_.serialOf(hut) : map_.nextSerial(TypeKey::Huette);
    const int serial = map_.nextSerial(TypeKey::DorfB);
    if (map_.room() < (hut ? 1 : 2))
        return keep(at, mapFull());
    // The villager's village centre is its hut's.
    const std::optional<double> centre = centreNumber(hutCentres_.value(hut));
    const QString name = ImportedMap::nameOf(TypeKey::DorfB, serial);
    const std::optional<VillagerConfirmation> confirmation = confirmVillagerLine(
        *line, item, name, hutEntry(hutSerial),
        centre ? centreEntry(*centre, CentreEntryStyle::TwoBlanks) : QString(), villager_.value_or(VillagerMemory()));
    if (!confirmation)
        return keep(at, notAsWritten());
    if (!hut) {
        const int record = map_.add(TypeKey::Huette, hutSerial, line->hut.point, item.number);
        map_.note(Severity::Warning,
                  Texts::tr("Die Hütte von „%1“ aus Zeile %2 steht nicht im Skript; „%3“ ist ohne "
                            "Eigenschaften an ihrer Stelle gesetzt.")
                      .arg(name)
                      .arg(item.number)
                      .arg(ImportedMap::nameOf(TypeKey::Huette, hutSerial)),
                  record, item.number);
    }
    const int record = add(TypeKey::DorfB, serial, line->villager, item, 1);
    if (!line->hut.exact)
        notePosition(record, item, 0, line->hut, Texts::tr("die Hütte von „%1“").arg(name));
    map_.store(confirmation->batch);
    villager_ = confirmation->memory;
    villagerAge_ = QString::number(line->age);
    return 1;
}

std::size_t Importer::readLandscape(std::size_t at)
{
    const ScriptItem& item = *itemAt(at);
    for (const Landscape& landscape : kLandscapes) {
        if (!item.says(landscape.line))
            continue;
        if (!landscape_) {
            landscape_ = landscape.name.toString();
            return 1;
        }
        if (*landscape_ == landscape.name)
            return 1;
    }
    return keep(at, landscape_ ? Texts::tr("Die Landschaft ist schon weiter oben geladen.")
                               : Texts::tr("Diese Landschaft bietet die Kartenwahl nicht an."));
}

std::size_t Importer::readText(std::size_t at, TextLine layout, std::optional<QString>& text)
{
    const ScriptItem& item = *itemAt(at);
    std::optional<QString> read;
    // The program writes the text as typed, so it may hold what the grammar cannot read.
    if (const auto parts = partsBetween(item.text, {layout.before, layout.after}))
        read = (*parts)[0].toString();
    else if (item.argumentCount() == 2 && item.has(0, StatementArgument::Kind::Text)
             && item.says(layout.before.toString().append(item.argument(0)).append(layout.after)))
        read = item.argument(0).toString();
    if (!read)
        return keep(at, notAsWritten());
    if (text)
        return keep(at, Texts::tr("Diese Anweisung steht schon weiter oben."));
    text = read;
    return 1;
}

std::size_t Importer::readFixed(std::size_t at)
{
    for (QStringView line : fixedLines()) {
        if (itemAt(at)->says(line))
            return 1;
    }
    return keep(at, notAsWritten());
}

} // namespace

ImportedScript importScript(QByteArray bytes)
{
    ScriptText text = scriptText(bytes);
    bytes = QByteArray();
    if (!text.problem.isEmpty())
        return {std::nullopt, {}, text.problem};
    return Importer(std::move(text)).run();
}

ImportedScript importScriptFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto refused = [&](const QString& why) {
        return ImportedScript{std::nullopt, {},
                              Texts::tr("Das Skript „%1“ wurde nicht importiert. %2 Die Karte, die offen ist, "
                                        "bleibt unverändert.")
                                  .arg(shown, why)};
    };
    // A file far too large is refused before it is read.
    FileContent file = readWholeFile(path, {kMaxScriptBytes, &scriptSizeProblem});
    if (!file.bytes)
        return refused(file.problem);
    ImportedScript imported = importScript(std::move(*file.bytes));
    if (!imported.content)
        return refused(imported.error);
    return imported;
}
