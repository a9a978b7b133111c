// The entries a map holds itself: names and keys matched without regard to letter case,
// kept in their first spelling and in the order of their first writing, texts shared.
#include "document/EntryText.h"
#include "document/MapEntries.h"
#include "support/DocumentFixture.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

using MapEntriesTest = StoreFixture;

TEST(EntryText, CopiesShareTheTextAndOutliveWhatItWasMadeFrom)
{
    EntryText kept;
    {
        // The line is overwritten after copying, which shows that the text does not point back
        // into it.
        QString line = QStringLiteral("CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
        const EntryText text(line);
        kept = text;
        // The same data() address means the copy shares the characters instead of holding its own.
        EXPECT_EQ(kept.data(), text.data());
        line.fill(u'x');
    }
    EXPECT_EQ(kept.view(), u"CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
    EntryText moved = std::move(kept);
    EXPECT_TRUE(kept.isEmpty()); // NOLINT(bugprone-use-after-move): a moved text is empty
    EXPECT_EQ(moved.toString(), "CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
    moved = moved; // NOLINT(misc-redundant-expression): assigning a text to itself keeps it
    // 66 UTF-16 units: CREATE_ABODE( is 13, 0 and its separator 3, the quoted coordinates 17, a
    // separator 2, the quoted NORSE_ABODE_A 15, and the rest 16.
    EXPECT_EQ(moved.size(), 66);
    EXPECT_TRUE(EntryText(QString()).isEmpty());
    // A text made from a u"" view equals one made from a QString with the same characters.
    EXPECT_EQ(EntryText(u"Dorfzentrum 1"), EntryText(QStringLiteral("Dorfzentrum 1")));
}

TEST(EntryKey, EachSpellingIsHeldOnce)
{
    // Texts made apart, as a map file or a window makes them.
    const QString first = QStringLiteral("home") + QStringLiteral("zeile");
    const QString second = QStringLiteral("homez") + QStringLiteral("eile");
    const EntryKey a(first);
    const EntryKey b(second);
    // Equal texts built apart give keys whose views share one address, so each spelling is stored
    // once.
    EXPECT_EQ(a.view().data(), b.view().data());
    const EntryKey other(QStringLiteral("HomeZeile"));
    EXPECT_NE(other.view().data(), a.view().data()) << "a spelling of its own stays as it is";
    EXPECT_EQ(other.view(), u"HomeZeile");
}

// One write of the sequences below: an entry set, or taken back.
struct Write {
    // The field order matches the braced triples handed to apply below; an empty value removes the
    // entry.
    QString section;
    QString key;
    std::optional<QString> value;
};

TEST_F(MapEntriesTest, NamesAndKeysMatchInAnyCaseAndKeepTheirFirstSpelling)
{
    MapEntries entries(*store, OwnSections());
    // Three spellings of Hütte 1 fall into one section. homezeile and HomeZeile are one key, so
    // the third write replaces the value but keeps the spelling homezeile.
    entries.apply({{"Hütte 1", "homezeile", "CREATE_ABODE(0)"},
                   {"HÜTTE 1", "C1", "Dorfzentrum 1"},
                   {"hütte 1", "HomeZeile", "CREATE_ABODE(1)"},
                   {"Ärger 1", "Σ", "groß"}});

    EXPECT_EQ(entries.read(u"hÜttE 1", u"HOMEZEILE"), "CREATE_ABODE(1)");
    // Matching holds beyond ASCII: Ä against ä, and Σ against σ.
    EXPECT_EQ(entries.read(u"ärger 1", u"σ"), "groß");
    EXPECT_EQ(entries.section(u"HÜTTE 1").view(u"c1"), u"Dorfzentrum 1");
    // entriesOf gives keys in their first spelling and in the order of first writing, each with
    // its latest value.
    const QList<std::pair<QString, QString>> expected{{"homezeile", "CREATE_ABODE(1)"}, {"C1", "Dorfzentrum 1"}};
    EXPECT_EQ(entries.entriesOf(u"hütte 1"), expected);
    ASSERT_EQ(entries.own().size(), 2);
    // The section is found under another spelling, yet it keeps the name first written, Hütte 1.
    EXPECT_EQ(entries.own().constFind(SectionName{"HÜTTE 1"}).key().name, "Hütte 1");

    // Removing both entries empties the section, and the empty section is dropped with its last
    // entry.
    entries.apply({{"hütte 1", "HOMEZEILE", std::nullopt}});
    EXPECT_EQ(entries.find(u"Hütte 1", u"homezeile"), std::nullopt);
    entries.apply({{"HÜTTE 1", "c1", std::nullopt}});
    EXPECT_EQ(findOwnSection(entries.own(), u"Hütte 1"), nullptr) << "a section without entries goes";
    entries.apply({{"HÜTTE 1", "c1", "Dorfzentrum 2"}});
    // The section was dropped, so writing it again starts anew and HÜTTE 1 becomes its spelling.
    EXPECT_EQ(entries.own().constFind(SectionName{"hütte 1"}).key().name, "HÜTTE 1");
    // The results follow the order of the names asked for, so index 0 answers for hütte 1, even
    // with a name that has no section among them.
    EXPECT_EQ(entries.sections({u"hütte 1", u"Ärger 1", u"Lager 1"})[0].read(u"C1"), "Dorfzentrum 2");
}

// Random writes in random spellings against a plain model: every read, each section's
// entries in order and the sections' spellings agree after every write.
TEST_F(MapEntriesTest, RandomWritesAgreeWithAPlainModel)
{
    using Entries = QList<std::pair<QString, QString>>;
    // The model: sections in the order of first writing, each with key and value pairs in the
    // order of first writing, all in their first spelling.
    struct Section {
        QString name;
        Entries entries;
    };
    const QStringList names{"Hütte 1", "Hütte 2", "DorfZ 1", "Ärger 3"};
    const QStringList keys{"homezeile", "c1", "Spell1code", "glauben_plyr1", "Éclat"};
    // Returns the text upper-cased, lower-cased or unchanged, one chance in three each.
    auto spelled = [](QRandomGenerator& random, const QString& text) {
        switch (random.bounded(3)) {
        case 0:
            return text.toUpper();
        case 1:
            return text.toLower();
        default:
            return text;
        }
    };
    // Equal case-folded forms are what the model counts as the same name or key, for example Éclat
    // and ÉCLAT.
    auto same = [](const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); };
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        MapEntries entries(*store, OwnSections());
        std::vector<Section> model;
        for (int step = 0; step < 60; ++step) {
            const QString name = spelled(random, names[random.bounded(names.size())]);
            const QString key = spelled(random, keys[random.bounded(keys.size())]);
            // One write in four removes; the others set a number from 0 to 999 as text.
            const std::optional<QString> value = random.bounded(4) == 0
                ? std::nullopt
                : std::optional<QString>(QString::number(random.bounded(1000)));
            entries.apply({{name, key, value}});

            auto section = std::find_if(model.begin(), model.end(), [&](const Section& s) { return same(s.name, name); });
            // Removing from a section that does not exist changes nothing. Setting creates the
            // section at the end, which keeps the order of first writing.
            if (section == model.end() && value)
                section = model.insert(model.end(), {name, {}});
            if (section != model.end()) {
                auto entry = std::find_if(section->entries.begin(), section->entries.end(),
                                          [&](const auto& e) { return same(e.first, key); });
                // Remove the entry, replace its value while the key keeps its first spelling, or
                // append a new key at the end.
                if (!value && entry != section->entries.end())
                    section->entries.erase(entry);
                else if (value && entry != section->entries.end())
                    entry->second = *value;
                else if (value)
                    section->entries.emplace_back(key, *value);
                // A section left without entries is removed, as the test above expects of
                // MapEntries.
                if (section->entries.empty())
                    model.erase(section);
            }

            ASSERT_EQ(entries.own().size(), qsizetype(model.size())) << "seed " << seed << " step " << step;
            for (const Section& s : model) {
                // Looked up under a random spelling, the section must be found and must report its
                // first spelling.
                const auto own = entries.own().constFind(SectionName{spelled(random, s.name)});
                ASSERT_NE(own, entries.own().cend()) << "seed " << seed;
                EXPECT_EQ(own.key().name, s.name) << "seed " << seed;
                // Asked in upper case, entriesOf must still match and list the entries exactly as
                // the model holds them.
                EXPECT_EQ(entries.entriesOf(s.name.toUpper()), s.entries)
                    << "seed " << seed << " step " << step;
            }
            // After a removal the expected value is nullopt, so find must report that the entry is
            // absent.
            EXPECT_EQ(entries.find(spelled(random, name), spelled(random, key)), value) << "seed " << seed;
        }
    }
}

} // namespace
