/*
 * Builds the village centre window: owner and tribe lists, six spell lists and four belief boxes
 * whose captions follow the owner. restore fills every box from the texts stored for the section,
 * and shownTexts gathers them back in the same layout. compose and markProblems both pass those
 * texts to confirmTown, with the town memory the document carries. Only compose hands the
 * resulting memory back to be carried. markProblems frames each box by its own check and by the
 * problems found in the composed Centercode statement.
 */
#include "editors/VillageCentreEditor.h"

#include "editors/BoxTips.h"

#include "document/MapDocument.h"
#include "model/SpellTable.h"
#include "model/TribeTable.h"
#include "statements/BeliefCaptions.h"
#include "statements/EditorMemory.h"
#include "statements/Owners.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Only names the group box and sets its caption; the caller gives it a layout.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

} // namespace

VillageCentreEditor::VillageCentreEditor(MapDocument& document, Reporter& reporter)
    : EditorWindow(document, reporter, QStringLiteral("AForm4"), tr("Eigenschaften des Dorfes"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("Label1"), tr("Eigenschaften des #Dorfzentrums#")));

    QGroupBox* ownerFrame = makeFrame(this, QStringLiteral("besitzer_gb"), tr("Besitzer:"));
    auto* ownerRow = new QHBoxLayout(ownerFrame);
    owner_ = makeDropDown(ownerFrame, QStringLiteral("besitzer"), ownerNames(), QStringLiteral("keiner"));
    ownerRow->addWidget(makeLabel(ownerFrame, QStringLiteral("Label9"), tr("Besitzer des Dorfes:"), owner_));
    owner_->setToolTip(boxTip::owner());
    ownerRow->addWidget(owner_);
    layout->addWidget(ownerFrame);

    QGroupBox* tribeFrame = makeFrame(this, QStringLiteral("stamm_gb"), tr("Stamm:"));
    auto* tribeRow = new QHBoxLayout(tribeFrame);
    tribe_ = makeDropDown(tribeFrame, QStringLiteral("stamm"), tribeNames(), QStringLiteral("Kelten"));
    tribeRow->addWidget(makeLabel(tribeFrame, QStringLiteral("Label13"), tr("Stamm:"), tribe_));
    tribe_->setToolTip(boxTip::villageTribe());
    tribeRow->addWidget(tribe_);
    layout->addWidget(tribeFrame);

    QGroupBox* spellFrame = makeFrame(this, QStringLiteral("Frame1"), tr("Zauber"));
    auto* spellGrid = new QGridLayout(spellFrame);
    // Slots are numbered from 1 in object names and captions, so slot 0 becomes mag1, captioned
    // "1. Zauber:", with label Label2.
    for (int slot = 0; slot < 6; ++slot) {
        spells_[std::size_t(slot)] = makeDropDown(spellFrame, QStringLiteral("mag%1").arg(slot + 1), spellList(),
                                                  QStringLiteral("keiner"));
        spellGrid->addWidget(makeLabel(spellFrame, QStringLiteral("Label%1").arg(slot + 2),
                                       tr("%1. Zauber:").arg(slot + 1), spells_[std::size_t(slot)]),
                             slot, 0);
        spells_[std::size_t(slot)]->setToolTip(boxTip::villageSpell());
        spellGrid->addWidget(spells_[std::size_t(slot)], slot, 1);
    }
    layout->addWidget(spellFrame);

    QGroupBox* beliefFrame = makeFrame(this, QStringLiteral("glauben_gb"), tr("Glauben:"));
    auto* beliefGrid = new QGridLayout(beliefFrame);
    // The label names don't follow player numbers, so they come from this table rather than a
    // number pattern.
    const char* const labelNames[] = {"Label8", "Label10", "Label11", "Label12"};
    for (int player = 1; player <= 4; ++player) {
        const std::size_t i = std::size_t(player - 1);
        beliefLabels_[i] = makeLabel(beliefFrame, QString::fromLatin1(labelNames[i]),
                                     tr("Glauben an Player%1:").arg(player));
        beliefs_[i] = makeTextBox(beliefFrame, QStringLiteral("glauben_plyr%1").arg(player), QStringLiteral("0"));
        beliefLabels_[i]->setBuddy(beliefs_[i]);
        beliefs_[i]->setToolTip(boxTip::belief(player));
        beliefGrid->addWidget(beliefLabels_[i], int(i), 0);
        beliefGrid->addWidget(beliefs_[i], int(i), 1);
    }
    layout->addWidget(beliefFrame);
    // The labels are as wide as their widest caption: the window keeps one size whatever the owner.
    QStringList captions;
    // The starting captions are measured together with every caption beliefCaptions gives for each
    // entry of ownerNames. The dereference below expects captions for each of those names.
    for (const QLabel* label : beliefLabels_)
        captions << label->text();
    for (const QString& owner : ownerNames()) {
        const auto shown = beliefCaptions(owner);
        captions << QStringList(shown->begin(), shown->end());
    }
    int widest = 0;
    for (const QString& caption : captions)
        widest = std::max(widest, beliefLabels_[0]->fontMetrics().horizontalAdvance(caption));
    for (QLabel* label : beliefLabels_)
        label->setMinimumWidth(widest);

    QPushButton* okButton = confirmButton(QStringLiteral("aok_button4"), tr("&OK"), Afterwards::HideAndShowMainWindow);
    layout->addWidget(okButton);
    // SetFixedSize pins the window to its layout's size hint, which is why the label widths are
    // settled before this point.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A change of the owner text rewrites the four belief captions at once.
    connect(owner_, &QComboBox::editTextChanged, this, &VillageCentreEditor::relabel);
    for (QComboBox* list : {owner_, tribe_})
        connect(list, &QComboBox::editTextChanged, this, &VillageCentreEditor::markProblems);
    for (QLineEdit* belief : beliefs_)
        connect(belief, &QLineEdit::textChanged, this, &VillageCentreEditor::markProblems);
    for (QComboBox* spell : spells_)
        connect(spell, &QComboBox::editTextChanged, this, &VillageCentreEditor::markProblems);
    // Also catches owner changes that announce no text change.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    // The timer is started here and never stopped, so relabel runs every 10 ms for as long as the
    // window exists.
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &VillageCentreEditor::relabel);
    timer->start();
}

void VillageCentreEditor::restore()
{
    const TownTexts texts = readTownTexts(document_.entries(), section());
    owner_->setEditText(texts.owner);
    tribe_->setEditText(texts.tribe);
    // Spell and belief texts go back by position, in the same order shownTexts reads them.
    for (std::size_t slot = 0; slot < spells_.size(); ++slot)
        spells_[slot]->setEditText(texts.spells[slot]);
    for (std::size_t player = 0; player < beliefs_.size(); ++player)
        beliefs_[player]->setText(texts.beliefs[player]);
}

void VillageCentreEditor::relabel()
{
    const auto captions = beliefCaptions(owner_->currentText());
    // For an owner text beliefCaptions doesn't know, the previous captions stay in place rather
    // than being blanked.
    if (!captions)
        return;
    for (std::size_t player = 0; player < beliefLabels_.size(); ++player)
        beliefLabels_[player]->setText((*captions)[player]);
}

void VillageCentreEditor::markProblems()
{
    if (objectIndex() == 0)
        return;
    const TownTexts texts = shownTexts();
    BoxMarks marks;
    for (std::size_t player = 0; player < beliefs_.size(); ++player)
        marks.add(beliefs_[player], beliefProblem(int(player) + 1, texts.beliefs[player]));
    // What a spell box names depends on the statement its slot would get.
    const TownConfirmation confirmation =
        confirmTown(texts, townMemory(document_.carried()), section(), gameX(), gameZ());
    for (std::size_t slot = 0; slot < spells_.size(); ++slot) {
        // Slot 0 reads Spell1code, so the statement keys run from 1 to 6 like the object names.
        const QString statement = confirmation.batch.value(QStringLiteral("Spell%1code").arg(slot + 1));
        marks.add(spells_[slot], villageSpellProblem(int(slot) + 1, texts.spells[slot], statement));
    }
    // CREATE_TOWN(town, position, owner, 7, tribe): a text outside the lists keeps the
    // code confirmed before, which may be none.
    marks.add(owner_, std::nullopt);
    marks.add(tribe_, std::nullopt);
    // front() takes the single result for the one key asked for. Argument 2 is the owner and
    // argument 4 the tribe, as in the statement shape above.
    marks.add(statementProblems(confirmation.batch, {u"Centercode"}).front(), [this](int argument) -> QWidget* {
        return argument == 2 ? owner_ : argument == 4 ? tribe_ : nullptr;
    });
    marks.show();
}

TownTexts VillageCentreEditor::shownTexts() const
{
    TownTexts texts;
    texts.owner = owner_->currentText();
    texts.tribe = tribe_->currentText();
    for (std::size_t slot = 0; slot < spells_.size(); ++slot)
        texts.spells[slot] = spells_[slot]->currentText();
    for (std::size_t player = 0; player < beliefs_.size(); ++player)
        texts.beliefs[player] = beliefs_[player]->text();
    return texts;
}

EditorWindow::Composed VillageCentreEditor::compose()
{
    // Built from the same texts and memory as markProblems, so what the window framed is what OK
    // would store.
    const TownConfirmation confirmation =
        confirmTown(shownTexts(), townMemory(document_.carried()), section(), gameX(), gameZ());
    // The remembered codes follow only a confirmation that was stored.
    return {confirmation.batch, carried(confirmation.memory), {}};
}
