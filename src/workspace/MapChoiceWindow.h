#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;

// "Kartenwahl": the landscape of a new map, the first window of a run and the first
// question of "Neu"; below it the game's folder and, when that holds them, a small picture
// of each landscape.
class MapChoiceWindow : public QDialog {
    Q_OBJECT

public:
    MapChoiceWindow();

    void showGameFolder(const QString& folder);
    // The pictures of the landscapes in the list's order; a null one shows none.
    void showThumbnails(const QList<QImage>& pictures);
    // The landscapes in the list's order.
    QStringList landscapes() const;

Q_SIGNALS:
    // "OK" with the text shown in the list.
    void chosen(const QString& landscape);
    // "Abbrechen", Escape or closing the window: nothing is stored.
    void cancelled();
    // A folder typed into the line, or "…" to choose one.
    void gameFolderTyped(const QString& folder);
    void gameFolderBrowse();

protected:
    void reject() override;

private:
    QComboBox* combo_;
    QLineEdit* folder_;
    QList<QLabel*> thumbnails_;
};
