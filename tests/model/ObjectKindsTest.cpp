/*
 * Checks the objectKinds table against itself and its neighbours. Each script block is filled by
 * exactly one statement across all kinds, and only kinds with an editor have statements. Each
 * kind's key converts to its TypeKey and back, is unique and names a known palette group as
 * parent. Each editor leads back to its own kind, and each dot colour fits in 24 bits and is used
 * by only one kind.
 */
#include "model/ObjectKinds.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(ObjectKinds, EveryScriptBlockIsFilledByOneStatementOfOneKind)
{
    // One counter per script block, indexed by statement.block, to find blocks filled twice or not
    // at all.
    int fillers[kScriptBlockCount] = {};
    for (const ObjectKind& kind : objectKinds()) {
        for (const KindStatement& statement : kind.statements) {
            ++fillers[int(statement.block)];
            EXPECT_FALSE(statement.key.isEmpty()) << kind.key.toString().toStdString();
            // Only an editor stores statements.
            EXPECT_FALSE(std::holds_alternative<NoEditor>(kind.editor)) << kind.key.toString().toStdString();
        }
    }
    for (int block = 0; block < kScriptBlockCount; ++block)
        EXPECT_EQ(fillers[block], 1) << "block " << block;
}

TEST(ObjectKinds, KeysAreTheTypeKeysAndHangBelowAGroup)
{
    // All group keys are gathered first so each kind's parent can be looked up.
    QSet<QString> groups;
    for (const PaletteGroup& group : paletteGroups())
        groups.insert(group.key.toString());
    QSet<QString> keys;
    for (const ObjectKind& kind : objectKinds()) {
        const QString key = kind.key.toString();
        EXPECT_EQ(typeKeyFromText(kind.key), kind.type) << key.toStdString();
        EXPECT_EQ(typeKeyText(kind.type), key);
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        EXPECT_TRUE(groups.contains(kind.paletteParent.toString())) << key.toStdString();
    }
}

TEST(ObjectKinds, EveryWindowButNoneBelongsToOneKind)
{
    for (const ObjectKind& kind : objectKinds()) {
        if (!std::holds_alternative<NoEditor>(kind.editor))
            EXPECT_EQ(typeOfEditor(kind.editor), kind.type) << kind.key.toString().toStdString();
    }
}

TEST(ObjectKinds, EachKindHasADotColourOfItsOwn)
{
    QSet<quint32> colours;
    for (const ObjectKind& kind : objectKinds()) {
        // A colour above 0xFFFFFF would have bits outside the red, green and blue bytes.
        EXPECT_LE(kind.colour, 0xFFFFFFu) << kind.key.toString().toStdString();
        EXPECT_FALSE(colours.contains(kind.colour)) << kind.key.toString().toStdString();
        colours.insert(kind.colour);
    }
}

} // namespace
