#include "actions/ActionDialog.h"
#include "actions/MoveWindow.h"
#include "editors/EditorWindow.h"
#include "export/MapOptionsWindow.h"
#include "model/TypeKey.h"
#include "support/MapFixture.h"
#include "workspace/CreditsWindow.h"
#include "workspace/MainWindow.h"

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
    ASSERT_EQ(windows.size(), 4 + 10);
    for (QWidget* window : windows) {
        window->show();
        EXPECT_TRUE(window->isWindow()) << window->objectName().toStdString();
        EXPECT_EQ(window->parentWidget(), form1) << window->objectName().toStdString();
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), form1->windowHandle())
            << window->objectName().toStdString();
        window->hide();
    }
}

} // namespace
