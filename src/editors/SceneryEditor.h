#pragma once

#include "editors/EditorWindow.h"
#include "statements/SceneryStatement.h"

class QComboBox;
class QLineEdit;

// The tree and rock editors: kind, size in percent and rotation in degrees.
class SceneryEditor : public EditorWindow {
    Q_OBJECT

public:
    SceneryEditor(MapDocument& document, Reporter& reporter, SceneryKind kind);

protected:
    void restore() override;
    Composed compose() override;

private:

    SceneryKind kind_;
    QComboBox* kindBox_;
    QLineEdit* size_;
    QLineEdit* rotation_;
};
