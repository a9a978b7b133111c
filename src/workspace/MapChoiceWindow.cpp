/*
 * Builds the landscape choice dialog: a drop-down of three landscapes, the game folder line with
 * its browse button, a row of thumbnails, and OK and Cancel. Nothing is stored here. Each action
 * goes out as a signal, and the owner sends back the folder text and the thumbnails.
 */
#include "workspace/MapChoiceWindow.h"

#include "widgets/Controls.h"
#include "widgets/WindowActivation.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

MapChoiceWindow::MapChoiceWindow()
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(tr("Kartenwahl"));

    QLabel* label = makeLabel(this, QStringLiteral("Label1"), tr("Karte:"));
    combo_ = makeDropDown(this, QStringLiteral("Combo1"),
                          {QStringLiteral("ThreeGods"), QStringLiteral("TwoGods"), QStringLiteral("FourGods")},
                          QStringLiteral("FourGods"));
    QPushButton* ok = makeButton(this, QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("Abbrechen"));
    // Enter triggers OK, and Cancel and the browse button are kept from taking over Enter when
    // they have the focus.
    ok->setDefault(true);
    cancel->setAutoDefault(false);

    folder_ = makeTextBox(this, QStringLiteral("txtSpielordner"));
    QLabel* folderLabel = makeLabel(this, QStringLiteral("Label2"), tr("Spielordner:"), folder_);
    QPushButton* browse = makeButton(this, QStringLiteral("cmdSpielordner"), QStringLiteral("…"));
    browse->setAutoDefault(false);
    auto* pictures = new QHBoxLayout;
    // One hidden label per landscape, in the drop-down's order, so showThumbnails can pair picture
    // i with label i and landscapes() gives the same order.
    for (int i = 0; i < combo_->count(); ++i) {
        QLabel* picture = makeLabel(this, QStringLiteral("pic") + combo_->itemText(i), QString());
        picture->setToolTip(combo_->itemText(i));
        picture->hide();
        pictures->addWidget(picture);
        thumbnails_.append(picture);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(combo_, 0, 1, 1, 2);
    layout->addWidget(folderLabel, 1, 0);
    layout->addWidget(folder_, 1, 1);
    layout->addWidget(browse, 1, 2);
    layout->addLayout(pictures, 2, 0, 1, 3);
    layout->addWidget(ok, 3, 1);
    layout->addWidget(cancel, 3, 2);

    connect(ok, &QPushButton::clicked, this, [this] { Q_EMIT chosen(combo_->currentText()); });
    connect(cancel, &QPushButton::clicked, this, &MapChoiceWindow::reject);
    connect(folder_, &QLineEdit::editingFinished, this, [this] {
        // Only typed text is announced, since QLineEdit::setText from showGameFolder leaves the
        // flag unset. Clearing it afterwards means that leaving the line again without typing
        // emits nothing.
        if (folder_->isModified())
            Q_EMIT gameFolderTyped(folder_->text());
        folder_->setModified(false);
    });
    connect(browse, &QPushButton::clicked, this, &MapChoiceWindow::gameFolderBrowse);
    WindowActivation::watch(this);
}

void MapChoiceWindow::showGameFolder(const QString& folder)
{
    folder_->setText(folder);
}

void MapChoiceWindow::showThumbnails(const QList<QImage>& pictures)
{
    for (qsizetype i = 0; i < thumbnails_.size(); ++i) {
        // value(i) gives a null image when the list is shorter, and a null picture hides its
        // label.
        const QImage picture = pictures.value(i);
        thumbnails_[i]->setPixmap(QPixmap::fromImage(picture));
        thumbnails_[i]->setVisible(!picture.isNull());
    }
}

QStringList MapChoiceWindow::landscapes() const
{
    QStringList names;
    for (int i = 0; i < combo_->count(); ++i)
        names.append(combo_->itemText(i));
    return names;
}

void MapChoiceWindow::reject()
{
    // Replaces QDialog::reject, so Escape and the close button only emit cancelled; the dialog
    // stays open unless the receiver closes or hides it.
    Q_EMIT cancelled();
}
