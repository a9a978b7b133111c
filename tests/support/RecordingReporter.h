#pragma once

#include "widgets/Reporter.h"

#include <QStringList>

// Takes the place of the message boxes and file dialogs: remembers what would have been
// shown, and answers questions and file dialogs from lists the test fills.
class RecordingReporter final : public Reporter {
public:
    struct Box {
        QString title;
        QString text;
        bool isError;
    };

    void notice(const QString& title, const QString& text) override { boxes.push_back({title, text, false}); }
    void error(const QString& text) override { boxes.push_back({{}, text, true}); }
    void information(const QString& text) override { informations << text; }
    QString ask(const QString& text, const QStringList& buttons, const QString&, const QString& escape) override
    {
        questions << text;
        questionButtons << buttons;
        // Unanswered, the user closes the box.
        return answers.isEmpty() ? escape : answers.takeFirst();
    }
    QString chooseFile(FileChoice kind, const QString& start) override
    {
        fileDialogs.push_back({kind, start});
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }

    QList<Box> boxes;
    QStringList informations;
    QStringList questions;
    QList<QStringList> questionButtons;
    // The buttons the user presses, in order.
    QStringList answers;
    struct FileDialog {
        FileChoice kind;
        QString start;
    };
    QList<FileDialog> fileDialogs;
    // The files the user picks, in order; none left: the dialog is cancelled.
    QStringList chosenFiles;

    QStringList errors() const
    {
        QStringList texts;
        for (const Box& box : boxes) {
            if (box.isError)
                texts << box.text;
        }
        return texts;
    }
};
