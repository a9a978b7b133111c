/*
 * Checks that texts Qt supplies itself appear in German under the fixture: shortcut names in
 * menus, the buttons of Qt's own file dialog and of QDialogButtonBox, and a QLineEdit's context
 * menu. Button texts are compared without mnemonics and sorted, so the order a style lays the
 * buttons out in does not matter.
 */
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Qt's own texts speak German as the program's do.
class QtGermanTest : public MapFixture {};

QStringList buttonTexts(const QDialogButtonBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

TEST_F(QtGermanTest, MenusNameShortcutsInGerman)
{
    auto* saveAs = form1->findChild<QAction*>("DateiSpeichernUnter");
    ASSERT_NE(saveAs, nullptr);
    // NativeText gives the modifier names in the current language, hence "Strg+Umschalt+S".
    EXPECT_EQ(saveAs->shortcut().toString(QKeySequence::NativeText), "Strg+Umschalt+S");
}

TEST_F(QtGermanTest, TheFileDialogAndStandardButtonsAreGerman)
{
    QFileDialog dialog(nullptr, QStringLiteral("Öffnen"));
    // A native dialog has no QDialogButtonBox to find, so Qt's own widget dialog is required.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(buttonTexts(box), QStringList({"Abbrechen", "Öffnen"}));

    QDialogButtonBox question(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttonTexts(&question), QStringList({"Abbrechen", "Ja", "Nein"}));
}

TEST_F(QtGermanTest, TextBoxMenusAreGerman)
{
    QLineEdit box;
    box.setText(QStringLiteral("Hütte 1"));
    // createStandardContextMenu hands ownership of the menu to the caller, and unique_ptr deletes
    // it.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains("Kopieren")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Alles auswählen")) << texts.join(", ").toStdString();
}

} // namespace
