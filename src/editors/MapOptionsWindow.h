#pragma once

#include <QDialog>
#include <QList>

class MapDocument;
class QLineEdit;
class Reporter;

// AForm5, "Mapoptionen": map name, start message, the one-way spell chances and the
// folder the script goes to. OK stores them all in "mapoption"; closing the window any
// other way stores nothing and brings the design defaults back for the next opening. A
// map that was opened shows the texts last confirmed for it.
class MapOptionsWindow : public QDialog {
    Q_OBJECT

public:
    MapOptionsWindow(MapDocument& document, Reporter& reporter);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

Q_SIGNALS:
    void confirmed();

private:
    void confirm();
    // Frames the name and the start message as the map check would report them.
    void markProblems();
    void showDefaults();
    // The texts the map carries from its last confirmation, defaults where it has none.
    void showMapTexts();
    QList<QLineEdit*> boxes() const;
    // The folder box shows the map's chosen folder, and where the script goes without one.
    void showScriptFolder();
    void chooseScriptFolder();

    MapDocument& document_;
    Reporter& reporter_;
    QLineEdit* name_ = nullptr;
    QLineEdit* message_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QList<QLineEdit*> chances_; // in the order of storing
};
