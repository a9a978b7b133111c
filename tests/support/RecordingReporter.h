#pragma once

#include "workspace/Reporter.h"

#include <QStringList>

// Takes the place of the message boxes: remembers what would have been shown.
class RecordingReporter final : public Reporter {
public:
    struct Box {
        QString title;
        QString text;
        bool isError;
    };

    void notice(const QString& title, const QString& text) override { boxes.push_back({title, text, false}); }
    void error(const QString& text) override { boxes.push_back({{}, text, true}); }

    QList<Box> boxes;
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
