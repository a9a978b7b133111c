#include "editors/FormBoxes.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QLineEdit>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FormBoxes)
};

const char* const kMixed = "mixedValues";

} // namespace

QList<QWidget*> formBoxes(const QWidget* form)
{
    QList<QWidget*> boxes;
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        boxes << box;
    for (QAbstractSlider* slider : form->findChildren<QAbstractSlider*>())
        boxes << slider;
    return boxes;
}

QString boxValue(const QWidget* box)
{
    if (const auto* text = qobject_cast<const QLineEdit*>(box))
        return text->text();
    return QString::number(static_cast<const QAbstractSlider*>(box)->value());
}

void setBoxValue(QWidget* box, const QString& value)
{
    if (auto* text = qobject_cast<QLineEdit*>(box))
        text->setText(value);
    else
        static_cast<QAbstractSlider*>(box)->setValue(value.toInt());
}

void showMixed(QWidget* box, bool mixed)
{
    auto* text = qobject_cast<QLineEdit*>(box);
    if (!text || text->property(kMixed).toBool() == mixed)
        return;
    // Said before the text goes, so the box is not taken for one left empty.
    text->setProperty(kMixed, mixed);
    text->setPlaceholderText(mixed ? Texts::tr("verschiedene Werte") : QString());
    if (mixed)
        text->clear();
}

bool isMixed(const QWidget* box)
{
    const auto* text = qobject_cast<const QLineEdit*>(box);
    if (!text)
        text = box->findChild<QLineEdit*>();
    return text && text->text().isEmpty() && text->property(kMixed).toBool();
}

void markBox(QWidget* box, const std::optional<BoxProblem>& problem)
{
    static const char* const kOwnTip = "ownToolTip";
    if (!box->property(kOwnTip).isValid()) {
        box->setProperty(kOwnTip, box->toolTip());
        // A styled drop-down list asks for more room: the frame leaves the form's size as it is.
        box->setFixedHeight(box->sizeHint().height());
    }
    // An empty box of several objects' differing values changes nothing.
    const std::optional<BoxProblem> shown = isMixed(box) ? std::nullopt : problem;
    box->setProperty("checkProblem", shown ? shown->text : QString());
    box->setToolTip(shown ? shown->text : box->property(kOwnTip).toString());
    box->setStyleSheet(shown ? QStringLiteral("%1 { border: 2px solid #d00000; }").arg(
                                     QLatin1String(box->metaObject()->className()))
                               : QString());
}
