#include "support/ProgramFixture.h"

#include "model/TypeKey.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

ProgramFixture::ProgramFixture()
{
    SettingsStore::Opened opened = SettingsStore::open(dir.file("kavrel/kavrel.sqlite3"));
    store = std::move(opened.store);
    program = std::make_unique<Program>(*store, reporter);
}

ProgramFixture::~ProgramFixture()
{
    program.reset();
}

int ProgramFixture::place(TypeKey key, qint16 x, qint16 y)
{
    SharedState& state = program->state();
    state.mousex = x;
    state.mousey = y;
    return state.createRecord(key);
}

std::unique_ptr<SettingsStore> ProgramFixture::reopenStore() const
{
    return SettingsStore::open(dir.file("kavrel/kavrel.sqlite3")).store;
}

bool waitActive(QWidget* window)
{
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
        QTest::keyClicks(edit, text);
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}
