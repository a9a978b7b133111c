/*
 * Tests boxTextRefusal, which returns an empty string for text a box can hold unchanged and
 * otherwise a reason. The caller passes the box's limit, and the text must be shorter than that
 * limit.
 */
#include "script/TextRules.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(TextRules, RefusesWhatTheStoreOrTheScriptWouldChange)
{
    // With this limit the longest accepted text has 32766 characters, as the refusal message
    // states.
    const int limit = 32767; // a text box's own limit
    // A complete surrogate pair is accepted, but a lone surrogate is refused and the first
    // unmatched unit is named, so U+DC33 followed by U+D83D reports U+DC33.
    const struct {
        QString text;
        const char* refusal;
    } cases[] = {
        {"", ""},
        {"Grüße aus Ägypten – „Karte“ ß €", ""},
        {QString::fromUtf8("Wale \xF0\x9F\x90\xB3 im Meer"), ""}, // a character of two UTF-16 units
        {QString(limit - 1, 'x'), ""},
        {QString(limit, 'x'), "ist zu lang: Das Feld fasst höchstens 32766 Zeichen, ein längerer Text wird beim "
                              "Einfügen abgeschnitten"},
        {QString("a") + QChar(0xd83d), "enthält ein unvollständiges Zeichen (U+D83D)"},
        {QChar(0xdc33) + QString("a"), "enthält ein unvollständiges Zeichen (U+DC33)"},
        {QString(QChar(0xdc33)) + QChar(0xd83d), "enthält ein unvollständiges Zeichen (U+DC33)"},
        {"Hallo\tWelt", "enthält einen Tabulator"},
        {QString("Hallo") + QChar(0) + "Welt", "enthält ein Nullzeichen"},
        {"Hallo\x1b[31mWelt", "enthält das Steuerzeichen Escape"},
        {"Zeile\nZeile", "enthält einen Zeilenumbruch"},
        {"Zeile\rZeile", "enthält einen Zeilenumbruch"},
        {"Glocke\x07", "enthält das Steuerzeichen U+0007"},
        {"Löschen\x7f", "enthält das Steuerzeichen U+007F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxTextRefusal(c.text, limit).toStdString(), c.refusal) << c.text.left(40).toStdString();
}

TEST(TextRules, TheLimitIsTheBoxs)
{
    // With a limit of 4, three characters pass and four are refused with "höchstens 3".
    EXPECT_EQ(boxTextRefusal(u"abc", 4), QString());
    EXPECT_EQ(boxTextRefusal(u"abcd", 4).toStdString(),
              "ist zu lang: Das Feld fasst höchstens 3 Zeichen, ein längerer Text wird beim Einfügen abgeschnitten");
}

} // namespace
