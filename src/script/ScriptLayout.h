#pragma once

#include <QStringView>

// The lines of a script that do not come from the objects: the same in every script but
// for the landscape, the map name and the start message. The writer writes them and the
// import takes them back, so both read them from here.

inline constexpr QStringView kHeadBeforeLandscape[] = {
    u"VERSION(2.300000)",
    u"SET_LAND_NUMBER (0)",
};

// A landscape of the map choice and the line that loads it. A stored choice matches its
// name without regard to letter case; any other choice writes no landscape line.
struct Landscape {
    QStringView name; // as the map choice offers it
    QStringView line;
};
inline constexpr Landscape kLandscapes[] = {
    {u"FourGods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_4P_1.lnd\")"},
    {u"ThreeGods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_3P_1.lnd\")"},
    {u"TwoGods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_2P_1.lnd\")"},
};

inline constexpr QStringView kHeadAfterLandscape[] = {
    u"START_CAMERA_POS (\"2816.90,2740.75\")",
    u"SET_GLOBAL_LAND_BALANCE(4, 2.750000)",
    u"SET_GLOBAL_LAND_BALANCE(5, 4.000000)",
    u"SET_GLOBAL_LAND_BALANCE(6, 20.000000)",
    u"SET_TOWN_INFLUENCE_MULTIPLIER (0.4)",
    u"SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)",
    u"SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)",
};

// The map name and the start message stand between these pieces, unchanged.
struct TextLine {
    QStringView before;
    QStringView after;
};
inline constexpr TextLine kMapNameLine = {u"START_GAME_MESSAGE(\"", u"\", 3)"};
inline constexpr TextLine kMessageLine = {u"ADD_GAME_MESSAGE_LINE(\"", u"\", 3)"};

// Written for every landscape, also for two players, before the citadels.
inline constexpr QStringView kComputerPlayers[] = {
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")",
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")",
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")",
};

inline constexpr QStringView kTrailer[] = {
    u"CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)",
    u"CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)",
    u"CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)",
    u"CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)",
};
