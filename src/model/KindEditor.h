#pragma once

#include <variant>

// The property window a kind opens, as a value of the kinds table: which window, and for
// a window that serves a family of kinds, the kind's row in the family's table of
// differences. The editor catalogue makes the window, the import reads its statement,
// each with one case per window, so a kind that uses an existing window touches neither.

// The hut, big hut, graveyard, field, world wonder and creche: AbodeEditor, AbodeTraits.
enum class AbodeKind { Hut, BigHut, Graveyard, Field, Wonder, Creche };
// The storage pit and workshop: StockEditor, StockTraits.
enum class StockKind { StoragePit, Workshop };
// The tree and rock: SceneryEditor, SceneryTraits.
enum class SceneryKind { Tree, Rock };

// The windows of one kind each, and none for a kind that cannot be placed yet. The
// comparison finds a window's kind in the table (typeOfEditor).
struct NoEditor {
    bool operator==(const NoEditor&) const = default;
};
struct CitadelWindow {
    bool operator==(const CitadelWindow&) const = default;
};
struct VillageCentreWindow {
    bool operator==(const VillageCentreWindow&) const = default;
};
struct WonderDispenserWindow {
    bool operator==(const WonderDispenserWindow&) const = default;
};
struct VillagerWindow {
    bool operator==(const VillagerWindow&) const = default;
};

using KindEditor = std::variant<NoEditor, CitadelWindow, VillageCentreWindow, AbodeKind, StockKind, SceneryKind,
                                WonderDispenserWindow, VillagerWindow>;

// The cases of std::visit over a KindEditor, one lambda per window: a window without its
// case does not compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;
