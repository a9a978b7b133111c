#pragma once

#include <QWidget>

class QComboBox;

// "Landschaft" (Map → Landschaft…): another landscape for the map being edited.
class LandscapeWindow : public QWidget {
    Q_OBJECT

public:
    LandscapeWindow();

    // Shows the window with `landscape` chosen.
    void choose(const QString& landscape);

Q_SIGNALS:
    // "OK" with the landscape shown in the list.
    void chosen(const QString& landscape);

private:
    QComboBox* combo_;
};
