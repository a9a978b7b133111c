#pragma once

#include <QDialog>

// "Info": who made the program and how to reach them.
class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    CreditsWindow();

    void reject() override;

Q_SIGNALS:
    void finished();
};
