#pragma once

#include "script/MapProblem.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class Ground;
class MapDocument;
class StatementLines;

// The map check kept up with every change of the map. A change starts a check of a copy
// of the map on another thread, once the burst of changes it belongs to is over; the user
// interface only makes the copy. The problems are those of the last check that finished
// for the map as it was at its start; a map that takes another's place has none until its
// first check finishes. Where the objects' statements stood in the script for that check
// goes to the document, for the forms.
class LiveCheck : public QObject {
    Q_OBJECT

public:
    // `ground` gives the ground of the map's landscape when it is known, or none.
    LiveCheck(MapDocument& document, std::function<const Ground*()> ground, QObject* parent = nullptr);
    ~LiveCheck() override;

    const std::vector<MapProblem>& problems() const { return problems_; }
    // Whether the problems are those of the map as it is now.
    bool isCurrent() const { return shown_ == changes_; }
    // Whether a check of the map now edited has finished.
    bool hasChecked() const { return shown_ != 0; }

    // Starts a check of the map as it is now, without waiting for more changes.
    void checkNow();

Q_SIGNALS:
    // The problems changed: a check finished, or another map took this one's place.
    void problemsChanged();

private:
    void changed();
    void finished(quint64 change, std::vector<MapProblem> problems, std::shared_ptr<const StatementLines> lines);

    MapDocument& document_;
    std::function<const Ground*()> ground_;
    QTimer burst_;
    QThreadPool pool_;
    quint64 changes_ = 0; // counts every change of the map
    quint64 started_ = 0; // the change the running or last check began at
    quint64 shown_ = 0;   // the change the problems are of
    quint64 firstOfMap_ = 0; // the first change of the map now edited
    bool running_ = false;
    std::vector<MapProblem> problems_;
};
