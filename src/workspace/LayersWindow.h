#pragma once

#include <QWidget>

class KindLayers;

// "Ebenen": a row for each kind with "sichtbar" and "gesperrt". What is ticked goes into the
// layers at once.
class LayersWindow : public QWidget {
    Q_OBJECT

public:
    LayersWindow(QWidget* owner, KindLayers& layers);

Q_SIGNALS:
    void changed();
};
