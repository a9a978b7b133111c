#pragma once

#include <QDialog>

class Program;
class StoreBatch;
struct ObjectRecord;

// A property editor: one window per run, opened without modality for one placed
// object. It keeps working on that object even when another one becomes current
// meanwhile; opening it for another object switches it over.
class EditorWindow : public QDialog {
    Q_OBJECT

public:
    EditorWindow(Program& program, const QString& name, const QString& caption);

    // Shows the window for the object at `index` and brings it to the front.
    void openFor(int index);
    int objectIndex() const { return objectIndex_; }

protected:
    // Puts the stored texts of the object into the boxes: runs on every activation,
    // so texts that were not confirmed are dropped.
    virtual void restore() = 0;

    const ObjectRecord& object() const;
    // The object's name, which is also its section in the store.
    QString section() const;
    float gameX() const;
    float gameZ() const;

    enum class Afterwards { Hide, HideAndShowMainWindow };
    // Writes the confirmation's batch. Done: the window closes as `afterwards` says.
    // Failed: the user is told and the window stays open with the texts as they are.
    bool confirm(const StoreBatch& batch, Afterwards afterwards);
    // Stops a confirmation before anything is stored, telling the user why.
    void refuse(const QString& why);

    Program& program_;

private:
    int objectIndex_ = 0;
};
