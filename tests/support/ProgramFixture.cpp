#include "support/ProgramFixture.h"

#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "model/TypeKey.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

ProgramFixture::ProgramFixture() : program(std::make_unique<Program>(*store, reporter)) {}

ProgramFixture::~ProgramFixture()
{
    program.reset();
}

EditorWindow* ProgramFixture::openEditor(int index)
{
    const auto key = typeKeyFromText(typeKeyOfName(program->state().objects()[index].name));
    EditorWindow* editor = key ? program->editor(*key) : nullptr;
    EXPECT_NE(editor, nullptr);
    if (!editor)
        return nullptr;
    editor->openFor(index);
    EXPECT_TRUE(waitActive(editor));
    return editor;
}

namespace {
// QTest::keyClicks knows ASCII keys only: other letters ("ü", "ß") go in as key events
// that carry just their text, as a keyboard layout that has them sends. A letter beyond
// 16 bits ("😀") comes as one event with both halves, as an input method sends it, and a
// control character with the text a Ctrl key combination gives.
void typeCharacters(QWidget* edit, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        if ((c.unicode() >= 0x20 && c.unicode() < 0x7f) || c == u'\t')
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}
} // namespace

bool waitActive(QWidget* window)
{
    // Activations still queued would otherwise land after the test has typed.
    QCoreApplication::processEvents();
    return QTest::qWaitForWindowActive(window, 5000);
}

void typeInto(QWidget* box, const QString& text)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box))
        edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeCharacters(edit, text);
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void mouseEvent(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint point)
{
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const Qt::MouseButtons held = pressed ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
