/*
 * Builds what a paste adds to a map from clipboard copies. pastedObjects drives a Paste through a
 * fixed order, and each step reads the per-copy vectors the earlier ones filled, all indexed by
 * the copy's position. name gives each copy the next serial of its type, and place shifts the
 * group onto the picture and works out game coordinates. followReferences points centre and hut
 * entries at copies, compose reruns each kind's confirmation against the map plus the copies'
 * entries, and finish gathers the entries to write.
 */
#include "clipboard/ObjectPaste.h"

#include "document/MapDocument.h"
#include "model/Coordinates.h"
#include "model/DragShift.h"
#include "model/NameIndex.h"
#include "model/NumberText.h"
#include "model/ObjectKinds.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"
#include "statements/CitadelStatements.h"
#include "statements/DispenserStatement.h"
#include "statements/EditorMemory.h"
#include "statements/SceneryStatement.h"
#include "statements/StockStatement.h"
#include "statements/TownStatements.h"
#include "statements/VillagerStatement.h"
#include "store/CaseFold.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// From the leftmost and topmost corner of the copies to the rightmost and lowest.
QRectF cornersOf(const CopiedObjects& copies)
{
    // front() is read before the loop, so copies must not be empty; both callers return earlier
    // when there are none.
    float left = copies.front().object.x;
    float top = copies.front().object.y;
    float right = left;
    float bottom = top;
    for (const ReadObject& copy : copies) {
        left = std::min(left, copy.object.x);
        top = std::min(top, copy.object.y);
        right = std::max(right, copy.object.x);
        bottom = std::max(bottom, copy.object.y);
    }
    // Copies at (10, 40) and (30, 20) give left 10, top 20, right 30 and bottom 40.
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

const QString kCentreKey = QStringLiteral("c1");
const QString kHutKey = QStringLiteral("c2");
const QString kTribeKey = QStringLiteral("Rasse");

QString entryOf(const OwnSection& section, const QString& key)
{
    const OwnSection::Entry* entry = section.find(key);
    // A missing key gives empty text, which the confirmations treat as no value.
    return entry ? entry->value.toString() : QString();
}

void setEntryOf(OwnSection& section, const QString& key, const QString& value)
{
    // The first match is overwritten in place and keeps its position; an unknown key is appended
    // at the end.
    if (OwnSection::Entry* entry = section.find(key))
        entry->value = value;
    else
        section.entries.push_back({key, value});
}

// The name of the village centre that a centre text names: town N - 1 is "DorfZ N".
QString namedCentre(const QString& text)
{
    // A text without a centre number gives an empty name, which matches no copy, so such a
    // reference stays as it was.
    const std::optional<double> number = centreNumber(text);
    return number ? QStringLiteral("DorfZ ") + plainIntegerText(*number) : QString();
}

class Paste {
public:
    Paste(const MapDocument& document, const CopiedObjects& copies) : document_(document), copies_(copies) {}

    bool name()
    {
        const SharedState& state = document_.state();
        // The map's current count plus every copy must fit the table, or the whole paste is
        // refused before anything is named.
        if (state.count() + qsizetype(copies_.size()) > ObjectTable::kCapacity)
            return false;
        // Serials continue from the map's counter for each type. With a counter of 3 and two
        // copies of that type, the copies get 4 and 5 in copy order.
        std::array<int, kTypeKeyCount> last{};
        for (const TypeKey type : allTypeKeys())
            last[std::size_t(type)] = state.counter(type);
        names_.reserve(copies_.size());
        for (std::size_t i = 0; i < copies_.size(); ++i) {
            const TypeKey type = *typeOfName(copies_[i].object.name);
            const int serial = ++last[std::size_t(type)];
            // A serial past the capacity cannot be named, so the whole paste is refused rather
            // than only that copy.
            if (serial > ObjectTable::kCapacity)
                return false;
            serials_.push_back(serial);
            names_.push_back(typeKeyText(type) + numberText(double(serial)));
            // copyOf_ finds a copy by its original's name for following references; pastedNamed_
            // finds it by its new name for the confirmations' lookups.
            copyOf_.insert(copies_[i].object.name, i);
            pastedNamed_.insert(names_.back(), i);
        }
        return true;
    }

    void place(QPoint wanted)
    {
        // The group's corner rectangle lets shiftKeptOnPicture cut the wanted shift down so every
        // copy stays on the picture.
        const QPoint shift = shiftKeptOnPicture(cornersOf(copies_), wanted);
        const SharedState& state = document_.state();
        for (std::size_t i = 0; i < copies_.size(); ++i) {
            const PlacedObject& copy = copies_[i].object;
            const float x = copy.x + float(shift.x());
            const float y = copy.y + float(shift.y());
            // Each copy gets one record in copy order, not deleted and not moved, so record i
            // stays paired with copy i; composeOne may set moved later.
            result_.records.push_back({names_[i], x, y, false, false});
            // As the table will hold it: relative to the scrolled view.
            games_.push_back({worldx(x - float(state.scrollX()), state.scrollX()), worldy(y - float(state.scrollY()), state.scrollY())});
        }
    }

    // The copies' entries with their references to each other following the copies.
    void followReferences()
    {
        sections_.reserve(copies_.size());
        for (std::size_t i = 0; i < copies_.size(); ++i) {
            OwnSection section = copies_[i].section;
            for (OwnSection::Entry& entry : section.entries) {
                // Keys are compared without case, so an entry stored under any spelling of c1 or
                // c2 is followed too.
                if (caselessEqual(entry.key.view(), kCentreKey))
                    entry.value = followedCentre(entry.value.toString());
                else if (caselessEqual(entry.key.view(), kHutKey))
                    entry.value = followedHut(entry.value.toString());
            }
            sections_.push_back(std::move(section));
        }
    }

    // Village centres first: the buildings of a pasted centre take its tribe.
    void compose()
    {
        OwnSections boxes;
        for (std::size_t i = 0; i < sections_.size(); ++i)
            boxes.insert({names_[i]}, sections_[i]);
        // Joins the copies' sections under their new names to the map's entries, so the windows'
        // texts read the pasted copies as if they were already placed.
        boxTexts_.emplace(document_.entries().withOwn(std::move(boxes)));
        for (const bool centres : {true, false}) {
            for (std::size_t i = 0; i < copies_.size(); ++i) {
                const KindEditor& editor = objectKind(*typeOfName(names_[i])).editor;
                // Only copies that carry entries are composed, so a copy with none also gets none.
                if (std::holds_alternative<VillageCentreWindow>(editor) == centres && !sections_[i].entries.empty())
                    composeOne(i, editor);
            }
        }
    }

    PastedObjects finish()
    {
        const MapEntries& entries = document_.entries();
        for (std::size_t i = 0; i < copies_.size(); ++i) {
            for (const OwnSection::Entry& entry : sections_[i].entries)
                result_.entries.push_back({names_[i], entry.key.toString(), entry.value.toString()});
            // A map that reads the store sees what an earlier map left under the new name.
            if (entries.readsStore()) {
                for (const auto& [key, value] : entries.entriesOf(names_[i])) {
                    // An entry the store holds under the new name that the copy lacks is added
                    // with no value, so the copy does not take on the earlier map's value.
                    if (!value.isEmpty() && entryOf(sections_[i], key).isEmpty())
                        result_.entries.push_back({names_[i], key, std::nullopt});
                }
            }
        }
        return std::move(result_);
    }

private:
    QString followedCentre(const QString& text) const
    {
        const auto copy = copyOf_.constFind(namedCentre(text));
        if (copy == copyOf_.cend())
            return text;
        // A blank at that position selects the two-blank style, so the rewritten centre text keeps
        // the spacing of the original.
        const bool twoBlanks = text.size() > 12 && text[12] == QLatin1Char(' ');
        return centreEntry(double(serials_[*copy]), twoBlanks ? CentreEntryStyle::TwoBlanks : CentreEntryStyle::OneBlank);
    }

    QString followedHut(const QString& text) const
    {
        const QString hut = chosenHutName(text);
        const auto copy = copyOf_.constFind(hut);
        if (hut.isEmpty() || copy == copyOf_.cend())
            return text;
        // The blanks between word and number stay as they were.
        const qsizetype number = hut.size() - hut.lastIndexOf(QLatin1Char(' ')) - 1;
        return text.chopped(number) + QString::number(serials_[*copy]);
    }

    const NameIndex& mapNames()
    {
        // The name index of the map's objects is built at most once, on first use.
        if (!mapNames_)
            mapNames_.emplace(document_.objects());
        return *mapNames_;
    }

    // The tribe of the village centre named `centre`: a pasted one's as composed, another
    // one's as stored; none when no such centre is placed.
    std::optional<QString> placedTribe(const QString& centre)
    {
        if (const auto pasted = pastedNamed_.constFind(centre); pasted != pastedNamed_.cend())
            return entryOf(sections_[*pasted], kTribeKey);
        // lastNamed gives 0 when the map has no object of that name, so a centre named but not
        // placed gives no tribe.
        if (mapNames().lastNamed(centre) == 0)
            return std::nullopt;
        return document_.entries().read(centre, kTribeKey);
    }

    QString storedTribe(const QString& centre)
    {
        if (const auto pasted = pastedNamed_.constFind(centre); pasted != pastedNamed_.cend())
            return entryOf(sections_[*pasted], kTribeKey);
        // Unlike placedTribe, this does not check that the centre is placed and reads the store
        // either way.
        return document_.entries().read(centre, kTribeKey);
    }

    std::optional<GamePoint> placedHut(const QString& hut)
    {
        if (const auto pasted = pastedNamed_.constFind(hut); pasted != pastedNamed_.cend())
            return games_[std::size_t(*pasted)];
        const int index = mapNames().lastNamed(hut);
        // As in placedTribe, 0 means no placed hut of that name; a copy's own coordinates are
        // taken from games_.
        if (index == 0)
            return std::nullopt;
        return GamePoint{document_.state().gameX(index), document_.state().gameZ(index)};
    }

    Confirmation confirmation(std::size_t i, const KindEditor& editor)
    {
        const QString& name = names_[i];
        const OwnSection& section = sections_[i];
        const CarriedValues& carried = document_.carried();
        const auto [x, z] = games_[i];
        return std::visit<Confirmation>(
            Overloaded{
                // no window composes anything for it
                [&](NoEditor) { return Confirmation::refusedBecause(name); },
                [&](CitadelWindow) {
                    return confirmCitadel(name, entryOf(section, QStringLiteral("creature")), x, z,
                                          citadelMemory(carried));
                },
                [&](VillageCentreWindow) {
                    return Confirmation{
                        confirmTown(readTownTexts(*boxTexts_, name), townMemory(carried), name, x, z).batch, {}};
                },
                [&](AbodeKind kind) {
                    const QString centreText = entryOf(section, kCentreKey);
                    QString tribe;
                    // Fields take no tribe, and a centre text without a number needs none.
                    // Otherwise the named centre must be placed or pasted, or the window would
                    // refuse.
                    if (kind != AbodeKind::Field && centreNumber(centreText)) {
                        const std::optional<QString> placed = placedTribe(centreName(centreText));
                        if (!placed)
                            return Confirmation::refusedBecause(unplacedCentreMessage(centreText));
                        tribe = *placed;
                    }
                    return abodeConfirmation(kind, name, centreText, tribe, x, z);
                },
                [&](StockKind kind) {
                    const StockBoxes boxes{entryOf(section, kCentreKey),
                                           entryOf(section, QStringLiteral("holz_lager")),
                                           entryOf(section, QStringLiteral("gerueste_lager"))};
                    const QString centre = namedCentre(boxes.centre);
                    const QString tribe =
                        !centre.isEmpty() && stockTraits(kind).afterCentreTribe ? storedTribe(centre) : QString();
                    return stockConfirmation(kind, name, boxes, tribe, x, z);
                },
                [&](SceneryKind kind) {
                    return confirmScenery(kind, name, storedSceneryBoxes(kind, *boxTexts_, name), x, z);
                },
                [&](WonderDispenserWindow) {
                    const DispenserTexts texts{dispenserSpellText(carried), entryOf(section, kCentreKey),
                                               dispenserRechargeTime(carried)};
                    const DispenserMemory memory = dispenserMemory(carried);
                    int found = 0;
                    std::optional<QString> tribe;
                    if (centreNumber(texts.centre)) {
                        const QString centre = centreName(texts.centre);
                        if (const auto pasted = pastedNamed_.constFind(centre); pasted != pastedNamed_.cend())
                            found = document_.state().count() + 1 + int(*pasted);
                        else
                            found = mapNames().lastNamed(centre);
                        tribe = placedTribe(centre);
                    }
                    // Without a centre found by name, the tribe comes from the centre the
                    // dispenser memory points at, if that index is still in the table.
                    if (found == 0 && document_.objects().contains(memory.centreIndex))
                        tribe = document_.entries().read(document_.objects()[memory.centreIndex].name, kTribeKey);
                    return Confirmation(dispenserConfirmation(texts, memory, name, found, tribe, x, z));
                },
                [&](VillagerWindow) {
                    const VillagerChoice choice{entryOf(section, kCentreKey), entryOf(section, kHutKey),
                                                entryOf(section, QStringLiteral("stamm")),
                                                entryOf(section, QStringLiteral("beruf")),
                                                villagerAge(entryOf(section, QStringLiteral("alter")),
                                                            carried.value(carriedText::kVillagerAge).toInt())};
                    const std::optional<GamePoint> hut = placedHut(chosenHutName(choice.hut));
                    // A villager whose hut is neither placed nor pasted is refused, as its window
                    // would refuse it.
                    if (!hut)
                        return Confirmation::refusedBecause(hutRefusal(choice.hut));
                    return Confirmation(villagerConfirmation(name, choice, *hut, games_[i], villagerMemory(carried)));
                },
            },
            editor);
    }

    void composeOne(std::size_t i, const KindEditor& editor)
    {
        const Confirmation composed = confirmation(i, editor);
        // A refused copy keeps the entries it carried, and only its moved flag changes.
        if (composed.refused()) {
            result_.records[i].moved = true;
            return;
        }
        // Composed entries overwrite the carried ones of the same key or are appended, so carried
        // keys that the batch does not hold remain.
        for (const StoreBatch::Entry& entry : composed.batch.entries())
            setEntryOf(sections_[i], entry.key, entry.value);
    }

    // Both are references: the document and the copies must outlive the Paste, as they do within
    // pastedObjects.
    const MapDocument& document_;
    const CopiedObjects& copies_;
    std::vector<QString> names_;
    // The serials given by name(), indexed like names_ and used to rewrite references.
    std::vector<int> serials_;
    // Each copy's game coordinates, computed in place() and used by the confirmations and by
    // placedHut.
    std::vector<GamePoint> games_;
    // Copies by their original's name, and by their own.
    QHash<QString, int> copyOf_;
    QHash<QString, int> pastedNamed_;
    // Starts as a copy of each copy's section and is changed by followReferences and composeOne.
    std::vector<OwnSection> sections_;
    // The copies' box texts as their windows would read them.
    std::optional<MapEntries> boxTexts_;
    std::optional<NameIndex> mapNames_;
    PastedObjects result_;
};

} // namespace

QPoint shiftTo(const CopiedObjects& copies, QPoint point)
{
    // No copies give a zero shift, as there is no group corner to bring anywhere.
    if (copies.empty())
        return {};
    const QRectF corners = cornersOf(copies);
    // Corners are floored, so a group whose corner is at (10.6, 20.2) moved to point (100, 50)
    // gets the shift (90, 30).
    return point - QPoint(int(std::floor(corners.left())), int(std::floor(corners.top())));
}

std::optional<PastedObjects> pastedObjects(const MapDocument& document, const CopiedObjects& copies, QPoint shift)
{
    Paste paste(document, copies);
    // name() runs first, so a full table stops the paste before any placing or composing.
    if (copies.empty() || !paste.name())
        return std::nullopt;
    paste.place(shift);
    paste.followReferences();
    paste.compose();
    return paste.finish();
}
