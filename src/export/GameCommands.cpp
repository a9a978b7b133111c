/*
 * Holds the game reader's command list as pairs of a name and its argument letters, kept in a
 * CommandTable that is built once on first use. It also provides small lookups for tribe codes and
 * player names. commandArguments is the signature source that argumentMismatch in the line reader
 * compares parsed arguments against. Player numbers 1 to 8 and the names "PLAYER_ONE" to
 * "PLAYER_EIGHT" are mapped both ways.
 */
#include "export/GameCommands.h"

#include "export/CommandTable.h"

#include <iterator>

std::optional<std::string_view> commandArguments(QByteArrayView name)
{
    // A function-local static initialised by a lambda is built once, on the first call, and the
    // language makes that first initialisation thread-safe.
    static const CommandTable<std::string_view> commands = [] {
        // The keys and letter strings are string literals with static storage, so the string_views
        // the table keeps stay valid for the whole run; EDIT_LEVEL's empty string means a
        // statement with no arguments.
        constexpr std::pair<std::string_view, std::string_view> all[] = {
            {"SET_A_TOWNS_INFLUENCE_MULTIPLIER", "NF"},
            {"CREATE_MIST", "VFNFF"},
            {"CREATE_PATH", "NNNN"},
            {"CREATE_TOWN", "NVSNS"},
            {"SET_TOWN_BELIEF", "NSF"},
            {"SET_TOWN_BELIEF_CAP", "NSF"},
            {"SET_TOWN_UNINHABITABLE", "N"},
            {"SET_TOWN_CONGREGATION_POS", "NV"},
            {"CREATE_ABODE", "NVSNNNN"},
            {"CREATE_PLANNED_ABODE", "NVSNNNN"},
            {"CREATE_TOWN_CENTRE", "NVSNNN"},
            {"CREATE_TOWN_SPELL", "NS"},
            {"CREATE_NEW_TOWN_SPELL", "NS"},
            {"CREATE_TOWN_CENTRE_SPELL_ICON", "NS"},
            {"CREATE_SPELL_ICON", "VSNNN"},
            {"CREATE_PLANNED_SPELL_ICON", "NVSNNN"},
            {"CREATE_VILLAGER", "VVS"},
            {"CREATE_TOWN_VILLAGER", "NVSN"},
            {"CREATE_SPECIAL_TOWN_VILLAGER", "NVNN"},
            {"CREATE_VILLAGER_POS", "VVSN"},
            {"CREATE_CITADEL", "VNSNN"},
            {"CREATE_PLANNED_CITADEL", "NVNSNN"},
            {"CREATE_CREATURE_PEN", "VNNNNN"},
            {"CREATE_WORSHIP_SITE", "VNSSNN"},
            {"CREATE_PLANNED_WORSHIP_SITE", "VNSSNN"},
            {"CREATE_ANIMAL", "VNNN"},
            {"CREATE_NEW_ANIMAL", "VNNNN"},
            {"CREATE_FOREST", "NV"},
            {"CREATE_TREE", "NVNNN"},
            {"CREATE_NEW_TREE", "NVNNFFF"},
            {"CREATE_FIELD", "VN"},
            {"CREATE_TOWN_FIELD", "NVN"},
            {"CREATE_FISH_FARM", "VN"},
            {"CREATE_TOWN_FISH_FARM", "NVN"},
            {"CREATE_FEATURE", "VNNNN"},
            {"CREATE_FLOWERS", "VNFF"},
            {"CREATE_WALL_SECTION", "VNNNN"},
            {"CREATE_PLANNED_WALL_SECTION", "VNNNN"},
            {"CREATE_PITCH", "VNNNNN"},
            {"CREATE_POT", "VNNN"},
            {"CREATE_TOWN_TEMPORARY_POTS", "NNN"},
            {"CREATE_MOBILEOBJECT", "VNNN"},
            {"CREATE_MOBILESTATIC", "VNFF"},
            {"CREATE_MOBILE_STATIC", "VNFFFFF"},
            {"CREATE_DEAD_TREE", "VSNFFFF"},
            {"CREATE_SCAFFOLD", "NVNNN"},
            {"COUNTRY_CHANGE", "VN"},
            {"HEIGHT_CHANGE", "VN"},
            {"CREATE_CREATURE", "VNN"},
            {"CREATE_CREATURE_FROM_FILE", "SNSV"},
            {"CREATE_FLOCK", "NVVNNN"},
            {"LOAD_LANDSCAPE", "S"},
            {"VERSION", "F"},
            {"CREATE_AREA", "VF"},
            {"START_CAMERA_POS", "V"},
            {"FLY_BY_FILE", "S"},
            {"TOWN_NEEDS_POS", "NV"},
            {"CREATE_FURNITURE", "VNF"},
            {"CREATE_BIG_FOREST", "VNFF"},
            {"CREATE_NEW_BIG_FOREST", "VNNFF"},
            {"CREATE_INFLUENCE_RING", "VNFN"},
            {"CREATE_WEATHER_CLIMATE", "NNVFF"},
            {"CREATE_WEATHER_CLIMATE_RAIN", "NFNNN"},
            {"CREATE_WEATHER_CLIMATE_TEMP", "NFF"},
            {"CREATE_WEATHER_CLIMATE_WIND", "NFFF"},
            {"CREATE_WEATHER_STORM", "NVFNSSSFV"},
            {"BRUSH_SIZE", "FF"},
            {"CREATE_STREAM", "N"},
            {"CREATE_STREAM_POINT", "NV"},
            {"CREATE_WATERFALL", "V"},
            {"CREATE_ARENA", "VF"},
            {"CREATE_FOOTPATH", "N"},
            {"CREATE_FOOTPATH_NODE", "NV"},
            {"LINK_FOOTPATH", "N"},
            {"CREATE_BONFIRE", "VFFF"},
            {"CREATE_BASE", "VN"},
            {"CREATE_NEW_FEATURE", "VSNNN"},
            {"SET_INTERACT_DESIRE", "F"},
            {"TOGGLE_COMPUTER_PLAYER", "SN"},
            {"SET_COMPUTER_PLAYER_CREATURE_LIKE", "SS"},
            {"MULTIPLAYER_DEBUG", "NN"},
            {"CREATE_STREET_LANTERN", "VN"},
            {"CREATE_STREET_LIGHT", "V"},
            {"SET_LAND_NUMBER", "N"},
            {"CREATE_ONE_SHOT_SPELL", "VS"},
            {"CREATE_ONE_SHOT_SPELL_PU", "VS"},
            {"CREATE_FIRE_FLY", "V"},
            {"TOWN_DESIRE_BOOST", "NSF"},
            {"CREATE_ANIMATED_STATIC", "VSNN"},
            {"FIRE_FLY_SPELL_REWARD_PROB", "SF"},
            {"CREATE_NEW_TOWN_FIELD", "NVNF"},
            {"CREATE_SPELL_DISPENSER", "NVSSFFF"},
            {"LOAD_COMPUTER_PLAYER_PERSONALLTY", "NV"},
            {"SET_COMPUTER_PLAYER_PERSONALLTY", "SVF"},
            {"SET_GLOBAL_LAND_BALANCE", "NF"},
            {"SET_LAND_BALANCE", "SNF"},
            {"CREATE_DRINK_WAYPOINT", "V"},
            {"SET_TOWN_INFLUENCE_MULTIPLIER", "F"},
            {"SET_PLAYER_INFLUENCE_MULTIPLIER", "F"},
            {"SET_TOWN_BALANCE_BELIEF_SCALE", "NF"},
            {"START_GAME_MESSAGE", "SN"},
            {"ADD_GAME_MESSAGE_LINE", "SN"},
            {"EDIT_LEVEL", ""},
            {"SET_NIGHTTIME", "FFF"},
            {"MAKE_LAST_OBJECT_ARTIFACT", "NSF"},
            {"SET_LOST_TOWN_SCALE", "F"},
        };
        // Sizing the table by the number of entries keeps it at most a quarter full, so a probe
        // soon reaches the name or an empty slot.
        CommandTable<std::string_view> made(std::size(all));
        // operator[] finds an existing slot for a name already in the table, so a name listed
        // twice would keep its later letters.
        for (const auto& [command, arguments] : all)
            made[command] = arguments;
        return made;
    }();
    // The comparison is by bytes, so letter case counts: "create_town" finds an empty slot and
    // gives nothing.
    if (const std::string_view* arguments = commands.find(name))
        return *arguments;
    return std::nullopt;
}

// Each of the nine codes is compared by exact bytes, in order; "celtic" in lower case is not
// known.
bool isReaderTribe(QByteArrayView code)
{
    static constexpr const char* tribes[]
        = {"CELTIC", "AFRICAN", "AZTEC", "JAPANESE", "INDIAN", "EGYPTIAN", "GREEK", "NORSE", "TIBETAN"};
    for (const char* tribe : tribes) {
        if (code == tribe)
            return true;
    }
    return false;
}

// Expects 1 to 8 and indexes without a check: player 3 gives names[2], "PLAYER_THREE".
const char* playerName(int player)
{
    static constexpr const char* names[] = {"PLAYER_ONE",  "PLAYER_TWO", "PLAYER_THREE", "PLAYER_FOUR",
                                            "PLAYER_FIVE", "PLAYER_SIX", "PLAYER_SEVEN", "PLAYER_EIGHT"};
    return names[player - 1];
}

// Tries each player from 1 to 8, ignoring letter case, so "player_two" gives 2; any other text,
// including an empty one, gives 0.
int playerOfName(QByteArrayView name)
{
    for (int player = 1; player <= 8; ++player) {
        if (name.compare(playerName(player), Qt::CaseInsensitive) == 0)
            return player;
    }
    return 0;
}
