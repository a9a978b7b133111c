/*
 * Drives the map options window and the object editors through their real widgets. Each case
 * pastes one faulty text into one box and presses the confirming button. It then expects exactly
 * one error naming that box, the window still open and an empty store. A final pass confirms that
 * acceptable texts are stored unchanged.
 */
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "model/TypeKey.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Texts that the store, the file name or the script would change are refused at the
// confirmation, naming the box, and nothing is stored.
class BoxTextRefusalTest : public ProgramFixture {
protected:
    // Pastes `text` in place of the box's text, as a user does with Ctrl+A, Ctrl+V.
    static void paste(QWidget* box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        // Focus must be set first so the key clicks reach the box, and Ctrl+A selects the old text
        // so the pasted clipboard text replaces it rather than being appended.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(BoxTextRefusalTest, MapOptionsRefuseTextsTheScriptWouldChange)
{
    // 1 << 20 is 1048576 characters, far beyond the 32766 the refusal names.
    const QString megabyte(1 << 20, 'x');
    const struct {
        const char* box;
        QString text;
        const char* refusal;
    } cases[] = {
        {"startnachricht_karte", megabyte,
         "Der Text im Feld „Nachricht am Start des Spieles“ ist zu lang: Das Feld fasst höchstens 32766 Zeichen, ein "
         "längerer Text wird beim Einfügen abgeschnitten. Es wurde nichts gespeichert."},
        {"startnachricht_karte", "Willkommen\tim Spiel",
         "Der Text im Feld „Nachricht am Start des Spieles“ enthält einen Tabulator. Es wurde nichts gespeichert."},
        {"startnachricht_karte", QString("Willkommen") + QChar(0) + "!",
         "Der Text im Feld „Nachricht am Start des Spieles“ enthält ein Nullzeichen. Es wurde nichts gespeichert."},
        {"startnachricht_karte", "\x1b[1mWillkommen",
         "Der Text im Feld „Nachricht am Start des Spieles“ enthält das Steuerzeichen Escape. Es wurde nichts "
         "gespeichert."},
        {"name_karte", QString("Insel") + QChar(0xd83d),
         "Der Text im Feld „Name der Karte“ enthält ein unvollständiges Zeichen (U+D83D). Es wurde nichts "
         "gespeichert."},
    };
    MapOptionsWindow* window = &program->mapOptions();
    for (const auto& c : cases) {
        // Cleared for each case so the single-error assertion counts only this confirmation.
        reporter.boxes.clear();
        window->show();
        ASSERT_TRUE(waitActive(window));
        // An acceptable name is filled in first so that only the case's box is faulty and exactly
        // one error results; in the name case the paste then replaces it.
        typeInto(control<QLineEdit>(window, "name_karte"), "Insel");
        auto* box = control<QLineEdit>(window, c.box);
        paste(box, c.text);
        ASSERT_FALSE(box->text().isEmpty()) << c.refusal; // the paste arrived
        click(control<QPushButton>(window, "ok_button"));
        ASSERT_EQ(reporter.errors().size(), 1) << c.refusal;
        EXPECT_EQ(reporter.errors()[0].toStdString(), c.refusal);
        // The refused confirmation keeps the window open, and the empty store shows that not even
        // the acceptable name was written.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(store->size(), 0);
        window->close();
    }
    // The same texts, mended, are stored as shown.
    reporter.boxes.clear();
    window->show();
    ASSERT_TRUE(waitActive(window));
    // A complete four-byte UTF-8 character is held as a full surrogate pair, so it passes where
    // the lone halves in the cases above are refused.
    typeInto(control<QLineEdit>(window, "name_karte"), QString::fromUtf8("Insel \xF0\x9F\x90\xB3"));
    paste(control<QLineEdit>(window, "startnachricht_karte"), "Willkommen im Spiel");
    click(control<QPushButton>(window, "ok_button"));
    EXPECT_EQ(reporter.errors().join("\n").toStdString(), "");
    EXPECT_EQ(read("mapoption", "name"), QString::fromUtf8("Insel \xF0\x9F\x90\xB3"));
    EXPECT_EQ(read("mapoption", "message"), "Willkommen im Spiel");
}

TEST_F(BoxTextRefusalTest, EditorsRefuseThemToo)
{
    // place returns the object number that openEditor takes.
    const int citadel = place(TypeKey::Zitadelle, 10, 10);
    const int centre = place(TypeKey::DorfZ, 100, 100);
    // 40000 characters exceeds 32766 just as the megabyte does; U+DC00 is a lone low half, the
    // counterpart of the lone high half refused in the name box.
    const struct {
        int object;
        const char* box;
        QString text;
        const char* refusal;
    } cases[] = {
        {citadel, "Kreatur", QString(40000, 'x'),
         "Der Text im Feld „Kreatur“ ist zu lang: Das Feld fasst höchstens 32766 Zeichen, ein längerer Text wird "
         "beim Einfügen abgeschnitten. Es wurde nichts gespeichert."},
        {centre, "besitzer", "Spieler\t1",
         "Der Text im Feld „Besitzer des Dorfes“ enthält einen Tabulator. Es wurde nichts gespeichert."},
        {centre, "mag3", QString("Feuer") + QChar(0xdc00),
         "Der Text im Feld „3. Zauber“ enthält ein unvollständiges Zeichen (U+DC00). Es wurde nichts gespeichert."},
    };
    for (const auto& c : cases) {
        reporter.boxes.clear();
        EditorWindow* editor = openEditor(c.object);
        ASSERT_NE(editor, nullptr);
        auto* list = control<QComboBox>(editor, c.box);
        // These boxes are editable combo boxes, so the text goes into their line edit.
        paste(list->lineEdit(), c.text);
        click(editor->findChild<QPushButton*>()); // the only button
        ASSERT_EQ(reporter.errors().size(), 1) << c.refusal;
        EXPECT_EQ(reporter.errors()[0].toStdString(), c.refusal);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(store->size(), 0);
        editor->close();
    }
}

} // namespace
