/*
 * Turns one script line into a ScriptItem with readItem; has and argumentCount tolerate a line the
 * grammar could not read, while argument and numberAt rely on the caller having checked with has
 * first.
 */
#include "import/ScriptItem.h"

#include "import/StatementLayout.h"
#include "model/NumberReading.h"

bool ScriptItem::has(std::size_t index, StatementArgument::Kind kind) const
{
    return parsed && index < parsed->arguments.size() && parsed->arguments[index].kind == kind;
}

double ScriptItem::numberAt(std::size_t index) const
{
    return *readNumber(argument(index));
}

bool ScriptItem::says(QStringView canonical, std::initializer_list<std::size_t> skipped) const
{
    // Equal text needs no parse of `canonical`; a line the grammar could not read matches only
    // letter for letter.
    return text == canonical || (parsed && saysTheSame(text, *parsed, canonical, skipped));
}

ScriptItem readItem(QStringView text, int number)
{
    ScriptItem item;
    item.number = number;
    item.text = text;
    const QStringView trimmed = text.trimmed();
    item.comment = trimmed.startsWith(u"//");
    if (item.comment)
        return item;
    StatementParse parse = parseStatement(text);
    if (parse.statement) {
        item.name = parse.statement->name.toUpper();
        item.parsed = std::move(parse.statement);
        return item;
    }
    item.problem = parse.problem;
    qsizetype end = 0;
    // When the grammar fails, the name is the leading run of ASCII letters, digits and
    // underscores, so a broken "create_town(1," still gives CREATE_TOWN.
    while (end < trimmed.size() && (trimmed[end].isLetterOrNumber() || trimmed[end] == u'_') && trimmed[end].unicode() < 0x80)
        ++end;
    item.name = trimmed.left(end).toString().toUpper();
    return item;
}
