#include "actions/ActionDialog.h"
#include "actions/MoveWindow.h"
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "model/TypeKey.h"
#include "support/MapFixture.h"
#include "widgets/WholeTitle.h"
#include "workspace/CreditsWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QWindow>

namespace {

class OwnedWindowsTest : public MapFixture {};

// Owned by the main window, a window stays above it: the window manager keeps a window
// above the one it is transient for.
TEST_F(OwnedWindowsTest, EveryWindowBesideTheMapChoiceBelongsToTheMainWindow)
{
    QList<QWidget*> windows = {&program->dialog(), &program->moveWindow(), &program->credits(),
                               &program->mapOptions()};
    for (TypeKey key : allTypeKeys()) {
        if (EditorWindow* editor = program->editor(key))
            windows << editor;
    }
    ASSERT_GE(windows.size(), 4 + 10); // the ten editors at least
    // They show the program's icon, as the main window does.
    EXPECT_FALSE(form1->windowIcon().isNull());
    for (QWidget* window : windows) {
        window->show();
        EXPECT_TRUE(window->isWindow()) << window->objectName().toStdString();
        EXPECT_EQ(window->parentWidget(), form1) << window->objectName().toStdString();
        EXPECT_EQ(window->windowIcon().cacheKey(), form1->windowIcon().cacheKey());
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), form1->windowHandle())
            << window->objectName().toStdString();
        window->hide();
    }
}

TEST_F(OwnedWindowsTest, TitlesAreNeverCut)
{
    placeAt("Zitadelle", 10, 10);
    QList<QWidget*> windows = {&program->mapChoice(), &program->moveWindow(), &program->credits(),
                               &program->mapOptions()};
    for (const char* key : {"Zitadelle", "DorfZ", "Hütte", "GrHütte", "Friedhof", "Feld", "Lager", "Werkstatt",
                            "WSpender", "DorfB"}) {
        placeAt(key, 300, 300);
        windows << program->editor(*typeKeyFromText(QString::fromUtf8(key)));
    }
    windows << &program->dialog();
    for (QWidget* window : windows) {
        window->show();
        EXPECT_GE(window->width(), titleWidth(window->windowTitle())) << window->windowTitle().toStdString();
        window->hide();
    }
    // The narrow action dialog too, which stacks its buttons.
    EXPECT_GE(titleWidth("Name des Dialogfeldes"), program->dialog().findChild<QWidget*>("Command1")->width());
}

TEST_F(OwnedWindowsTest, EveryBoxSaysWhatItDoes)
{
    QList<QWidget*> windows = {&program->mapOptions()};
    for (TypeKey key : allTypeKeys()) {
        if (EditorWindow* editor = program->editor(key))
            windows << editor;
    }
    int boxes = 0;
    for (QWidget* window : windows) {
        QList<QWidget*> controls;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A drop-down's own text line is part of the drop-down.
            const bool box = qobject_cast<QComboBox*>(control) || qobject_cast<QSlider*>(control)
                || (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parentWidget()));
            if (box) {
                ++boxes;
                EXPECT_FALSE(control->toolTip().isEmpty())
                    << window->objectName().toStdString() << " " << control->objectName().toStdString();
            }
        }
    }
    // The map options: name, message and 30 chances; the ten editors 31 boxes; more with
    // more editors.
    EXPECT_GE(boxes, 2 + 30 + 31);
}

} // namespace
