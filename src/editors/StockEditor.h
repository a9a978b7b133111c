/*
 * Declares the editor for storage pits and workshops, whose kind picks the captions and the
 * meaning of the second amount.
 */
#pragma once

#include "editors/EditorWindow.h"
#include "statements/StockStatement.h"

class QComboBox;
class QLineEdit;

// The storage pit and workshop editors.
class StockEditor : public EditorWindow {
    Q_OBJECT

public:
    StockEditor(MapDocument& document, Reporter& reporter, StockKind kind);

protected:
    void showLists() override;
    void restore() override;
    Composed compose() override;
    void markProblems() override;

private:

    StockKind kind_;
    QLineEdit* wood_;
    // Food or scaffolds, by kind.
    QLineEdit* second_;
    QComboBox* centre_;
};
