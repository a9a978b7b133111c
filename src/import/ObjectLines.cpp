#include "import/ObjectLines.h"

#include "model/NameTable.h"
#include "model/NumberReading.h"
#include "model/TribeTable.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"
#include "statements/SceneryKinds.h"
#include "statements/SceneryStatement.h"
#include "statements/SceneryUnits.h"
#include "statements/StockStatement.h"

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

// CREATE_ABODE(town, "x,z", "type", 0, 1000, wood, food): the type tells the building.
std::optional<ObjectLine> readAbode(const ScriptItem& item)
{
    const std::optional<PositionReading> position = positionAt(item, 1);
    if (item.argumentCount() != 7 || !item.has(0, Kind::Number) || !position || !item.has(2, Kind::Text)
        || !item.has(5, Kind::Number) || !item.has(6, Kind::Number))
        return std::nullopt;
    const double town = item.numberAt(0);
    const QString type = item.argument(2).toString();

    const StockKind stocks[] = {StockKind::StoragePit, StockKind::Workshop};
    for (const StockKind kind : stocks) {
        const StockTraits& traits = stockTraits(kind);
        const QString tribe = type.chopped(std::min(type.size(), traits.typeArgument.size()));
        if (!type.endsWith(traits.typeArgument) || (traits.afterCentreTribe ? !storableTribe(tribe) : !tribe.isEmpty()))
            continue;
        const StockBoxes boxes{centreOfTown(town, CentreEntryStyle::TwoBlanks), item.argument(5).toString(),
                               item.argument(6).toString()};
        return ObjectLine{kind == StockKind::StoragePit ? TypeKey::Lager : TypeKey::Werkstatt, *position, 1,
                          [=](const QString& section, float x, float z) {
                              return stockConfirmation(kind, section, boxes, tribe, x, z);
                          }};
    }

    const std::pair<AbodeKind, TypeKey> abodes[] = {
        {AbodeKind::Hut, TypeKey::Huette},         {AbodeKind::BigHut, TypeKey::GrHuette},
        {AbodeKind::Graveyard, TypeKey::Friedhof}, {AbodeKind::Wonder, TypeKey::WWunder},
        {AbodeKind::Creche, TypeKey::KGarten},
    };
    for (const auto& [kind, key] : abodes) {
        const QString& suffix = abodeTraits(kind).typeSuffix;
        const QString tribe = type.chopped(std::min(type.size(), suffix.size()));
        if (!type.endsWith(suffix) || !storableTribe(tribe))
            continue;
        const QString centre = centreOfTown(town, CentreEntryStyle::OneBlank);
        return ObjectLine{key, *position, 1,
                          [=](const QString& section, float x, float z) {
                              return abodeConfirmation(kind, section, centre, tribe, x, z);
                          }};
    }
    return std::nullopt;
}

// CREATE_NEW_TOWN_FIELD(town, "x,z", 0, 0.000000)
std::optional<ObjectLine> readField(const ScriptItem& item)
{
    const std::optional<PositionReading> position = positionAt(item, 1);
    if (item.argumentCount() != 4 || !item.has(0, Kind::Number) || !position)
        return std::nullopt;
    const QString centre = centreOfTown(item.numberAt(0), CentreEntryStyle::OneBlank);
    return ObjectLine{TypeKey::Feld, *position, 1,
                      [=](const QString& section, float x, float z) {
                          return abodeConfirmation(AbodeKind::Field, section, centre, {}, x, z);
                      }};
}

double degreesOfRadians(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The kind, size and rotation of a tree or rock at the places given, as its boxes show them.
std::optional<ObjectLine> readScenery(const ScriptItem& item, SceneryKind kind, std::size_t argumentCount,
                                      std::size_t positionArgument, std::size_t kindArgument)
{
    const std::optional<PositionReading> position = positionAt(item, positionArgument);
    const std::size_t rotationArgument = kindArgument + 1;
    const std::size_t sizeArgument = kindArgument + 2;
    if (item.argumentCount() != argumentCount || !position || !item.has(kindArgument, Kind::Number)
        || !item.has(rotationArgument, Kind::Number) || !item.has(sizeArgument, Kind::Number))
        return std::nullopt;
    const std::optional<QString> name = sceneryTraits(kind).kinds().nameOf(item.argument(kindArgument));
    const QStringView rotation = item.argument(rotationArgument);
    const QStringView size = item.argument(sizeArgument);
    const bool tree = kind == SceneryKind::Tree;
    // Trees hold thousandths of a radian and of the size, rocks radians and the factor.
    const std::optional<QString> degrees =
        boxNumber(degreesOfRadians(item.numberAt(rotationArgument) / (tree ? 1000.0 : 1.0)), rotation,
                  tree ? &milliradianText : &radianText);
    const std::optional<QString> percent =
        boxNumber(item.numberAt(sizeArgument) / (tree ? 10.0 : 0.01), size, tree ? &thousandthsText : &scaleText);
    if (!name || !degrees || !percent)
        return std::nullopt;
    const SceneryBoxes boxes{*name, *percent, *degrees};
    return ObjectLine{tree ? TypeKey::Baum : TypeKey::Stein, *position, positionArgument,
                      [=](const QString& section, float x, float z) {
                          return confirmScenery(kind, section, boxes, x, z);
                      }};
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
    if (item.name == u"CREATE_ABODE")
        return readAbode(item);
    if (item.name == u"CREATE_NEW_TOWN_FIELD")
        return readField(item);
    // CREATE_TREE(0, "x,z", kind, rotation, size) and CREATE_MOBILESTATIC("x,z", kind, rotation, size)
    if (item.name == u"CREATE_TREE")
        return item.has(0, Kind::Number) ? readScenery(item, SceneryKind::Tree, 5, 1, 2) : std::nullopt;
    if (item.name == u"CREATE_MOBILESTATIC")
        return readScenery(item, SceneryKind::Rock, 4, 0, 1);
    return std::nullopt;
}
