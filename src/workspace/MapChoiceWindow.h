#pragma once

#include <QDialog>

class QComboBox;

// "Kartenwahl": the landscape of a new map, the first window of a run and the first
// question of "Neu".
class MapChoiceWindow : public QDialog {
    Q_OBJECT

public:
    MapChoiceWindow();

Q_SIGNALS:
    // "OK" with the text shown in the list.
    void chosen(const QString& landscape);
    // "Abbrechen", Escape or closing the window: nothing is stored.
    void cancelled();

protected:
    void reject() override;

private:
    QComboBox* combo_;
};
