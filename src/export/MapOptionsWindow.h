#pragma once

#include <QDialog>
#include <QList>

class MapDocument;
class QLineEdit;
class Reporter;

// AForm5, "Mapoptionen": map name, start message and the one-way spell chances.
// OK stores them all in "mapoption"; closing the window any other way stores nothing
// and brings the design defaults back for the next opening. A map that was opened shows
// the texts last confirmed for it.
class MapOptionsWindow : public QDialog {
    Q_OBJECT

public:
    MapOptionsWindow(MapDocument& document, Reporter& reporter);

    void reject() override;

Q_SIGNALS:
    void confirmed();

private:
    void confirm();
    void showDefaults();
    // The texts the map carries from its last confirmation, defaults where it has none.
    void showMapTexts();
    QList<QLineEdit*> boxes() const;

    MapDocument& document_;
    Reporter& reporter_;
    QLineEdit* name_ = nullptr;
    QLineEdit* message_ = nullptr;
    QList<QLineEdit*> chances_; // in the order of storing
};
