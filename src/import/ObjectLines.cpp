#include "import/ObjectLines.h"

#include "model/NameTable.h"
#include "model/NumberReading.h"
#include "model/ObjectKinds.h"
#include "model/TribeTable.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"
#include "statements/SceneryStatement.h"
#include "statements/StockStatement.h"

#include <QHash>
#include <cmath>
#include <numbers>

namespace {

using Kind = StatementArgument::Kind;

// A tribe code as a centre stores it: one of the table or, for a centre never confirmed, none.
bool storableTribe(QStringView code)
{
    return code.isEmpty() || tribeName(code);
}

std::optional<PositionReading> positionAt(const ScriptItem& item, std::size_t index)
{
    return item.has(index, Kind::Text) ? readPosition(item.argument(index)) : std::nullopt;
}

// The centre entry of the town a line names: town N - 1 is that of "Dorfzentrum N".
QString centreOfTown(double town, CentreEntryStyle style)
{
    return centreEntry(town + 1, style);
}

// CREATE_NEW_TOWN_FIELD(town, "x,z", 0, 0.000000)
std::optional<ObjectLine> readField(const ScriptItem& item, TypeKey type)
{
    const std::optional<PositionReading> position = positionAt(item, 1);
    if (item.argumentCount() != 4 || !item.has(0, Kind::Number) || !position)
        return std::nullopt;
    const QString centre = centreOfTown(item.numberAt(0), CentreEntryStyle::OneBlank);
    return ObjectLine{type, *position, 1, [=](const QString& section, float x, float z) {
                          return abodeConfirmation(AbodeKind::Field, section, centre, {}, x, z);
                      }};
}

// CREATE_ABODE(town, "x,z", "type", 0, 1000, wood, food), which only tells its position,
// town and type argument; none when the line is no such statement.
struct AbodeLine {
    PositionReading position;
    double town;
    QString type;
};

std::optional<AbodeLine> abodeLine(const ScriptItem& item)
{
    const std::optional<PositionReading> position = positionAt(item, 1);
    if (item.argumentCount() != 7 || !item.has(0, Kind::Number) || !position || !item.has(2, Kind::Text)
        || !item.has(5, Kind::Number) || !item.has(6, Kind::Number))
        return std::nullopt;
    return AbodeLine{*position, item.numberAt(0), item.argument(2).toString()};
}

// The buildings that CREATE_ABODE makes differ in its type argument only: the line is
// taken apart once for all of them.
class AbodeReading {
public:
    explicit AbodeReading(const ScriptItem& item) : item_(item) {}
    const std::optional<AbodeLine>& line()
    {
        if (!line_)
            line_ = abodeLine(item_);
        return *line_;
    }

private:
    const ScriptItem& item_;
    std::optional<std::optional<AbodeLine>> line_; // none until asked for
};

// A building of the abode family when the type argument is its suffix after a tribe code.
std::optional<ObjectLine> readAbode(const ScriptItem& item, AbodeReading& reading, AbodeKind kind, TypeKey type)
{
    if (kind == AbodeKind::Field)
        return readField(item, type);
    const std::optional<AbodeLine>& line = reading.line();
    if (!line)
        return std::nullopt;
    const QString& suffix = abodeTraits(kind).typeSuffix;
    if (!line->type.endsWith(suffix))
        return std::nullopt;
    const QString tribe = line->type.chopped(suffix.size());
    if (!storableTribe(tribe))
        return std::nullopt;
    const QString centre = centreOfTown(line->town, CentreEntryStyle::OneBlank);
    return ObjectLine{type, line->position, 1, [=](const QString& section, float x, float z) {
                          return abodeConfirmation(kind, section, centre, tribe, x, z);
                      }};
}

// A storage pit or workshop when the type argument is its own, whole or after a tribe code.
std::optional<ObjectLine> readStock(const ScriptItem& item, AbodeReading& reading, StockKind kind, TypeKey type)
{
    const std::optional<AbodeLine>& line = reading.line();
    if (!line)
        return std::nullopt;
    const StockTraits& traits = stockTraits(kind);
    if (!line->type.endsWith(traits.typeArgument))
        return std::nullopt;
    const QString tribe = line->type.chopped(traits.typeArgument.size());
    if (traits.afterCentreTribe ? !storableTribe(tribe) : !tribe.isEmpty())
        return std::nullopt;
    const StockBoxes boxes{centreOfTown(line->town, CentreEntryStyle::TwoBlanks), item.argument(5).toString(),
                           item.argument(6).toString()};
    return ObjectLine{type, line->position, 1, [=](const QString& section, float x, float z) {
                          return stockConfirmation(kind, section, boxes, tribe, x, z);
                      }};
}

double degreesOfRadians(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The kind, size and rotation of a tree or rock, as its boxes show them. The statement
// holds numbers before the position, then the position, the kind, the rotation and the size.
std::optional<ObjectLine> readScenery(const ScriptItem& item, SceneryKind kind, TypeKey type,
                                      std::size_t positionArgument)
{
    const std::optional<PositionReading> position = positionAt(item, positionArgument);
    const std::size_t kindArgument = positionArgument + 1;
    const std::size_t rotationArgument = kindArgument + 1;
    const std::size_t sizeArgument = kindArgument + 2;
    if (item.argumentCount() != sizeArgument + 1 || !position || !item.has(kindArgument, Kind::Number)
        || !item.has(rotationArgument, Kind::Number) || !item.has(sizeArgument, Kind::Number))
        return std::nullopt;
    for (std::size_t before = 0; before < positionArgument; ++before) {
        if (!item.has(before, Kind::Number))
            return std::nullopt;
    }
    const SceneryTraits& traits = sceneryTraits(kind);
    const std::optional<QString> name = traits.kinds().nameOf(item.argument(kindArgument));
    const std::optional<QString> degrees =
        boxNumber(degreesOfRadians(item.numberAt(rotationArgument) / traits.rotation.perUnit),
                  item.argument(rotationArgument), traits.rotation.text);
    const std::optional<QString> percent = boxNumber(item.numberAt(sizeArgument) / traits.size.perUnit,
                                                     item.argument(sizeArgument), traits.size.text);
    if (!name || !degrees || !percent)
        return std::nullopt;
    const SceneryBoxes boxes{*name, *percent, *degrees};
    return ObjectLine{type, *position, positionArgument, [=](const QString& section, float x, float z) {
                          return confirmScenery(kind, section, boxes, x, z);
                      }};
}

// The kinds whose windows confirm a statement of one line alone, by the name of that
// statement in the kinds table: those of the building, stock and scenery families.
const QHash<QString, std::vector<TypeKey>>& kindsByStatement()
{
    static const QHash<QString, std::vector<TypeKey>> kinds = [] {
        QHash<QString, std::vector<TypeKey>> byName;
        for (const ObjectKind& kind : objectKinds()) {
            const KindEditor& editor = kind.editor;
            if (!kind.statements.empty()
                && (std::holds_alternative<AbodeKind>(editor) || std::holds_alternative<StockKind>(editor)
                    || std::holds_alternative<SceneryKind>(editor)))
                byName[kind.statements.front().name.toString()].push_back(kind.type);
        }
        return byName;
    }();
    return kinds;
}

} // namespace

std::optional<QString> boxNumber(double estimate, QStringView wanted, const std::function<QString(double)>& converted)
{
    const std::optional<double> value = readNumber(wanted);
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const double step = std::pow(10.0, -decimals);
        const double near = std::round(estimate / step) * step;
        for (const double candidate : {near, near - step, near + step}) {
            // The box holds the text, which the editor reads when it confirms.
            QString text = QString::number(candidate, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
            if (readNumber(converted(*readNumber(text))) == value)
                return text;
        }
    }
    return std::nullopt;
}

std::optional<ObjectLine> readObjectLine(const ScriptItem& item)
{
    const auto kinds = kindsByStatement().constFind(item.name);
    if (kinds == kindsByStatement().cend())
        return std::nullopt;
    // The type argument tells the buildings apart: at most one kind reads a line.
    AbodeReading abode(item);
    for (const TypeKey type : *kinds) {
        const ObjectKind& kind = objectKind(type);
        const std::optional<ObjectLine> line = std::visit(
            Overloaded{
                [&](AbodeKind building) { return readAbode(item, abode, building, type); },
                [&](StockKind stock) { return readStock(item, abode, stock, type); },
                [&](SceneryKind scenery) { return readScenery(item, scenery, type, kind.statements.front().position); },
                [](auto) { return std::optional<ObjectLine>(); },
            },
            kind.editor);
        if (line)
            return line;
    }
    return std::nullopt;
}
