#include "export/LiveCheck.h"

#include "document/MapDocument.h"
#include "document/MapEntries.h"
#include "export/MapCheck.h"
#include "export/StatementLines.h"
#include "landscape/Ground.h"
#include "model/SharedState.h"

#include <memory>
#include <optional>

namespace {

// What the check reads, copied so that another thread can read it while the map changes.
// A map that reads the store gets the entries of its objects as its own.
struct MapCopy {
    MapCopy(const MapDocument& document, const Ground* ground)
        : state(document.state()), entries(ownEntries(document)), keptLines(document.keptLines()),
          importNotes(document.importNotes())
    {
        // The landscape may be read anew while the check runs.
        if (ground)
            this->ground.emplace(*ground);
    }

    static MapEntries ownEntries(const MapDocument& document)
    {
        const MapEntries& entries = document.entries();
        if (!entries.readsStore())
            return entries;
        OwnSections sections;
        const auto take = [&](const QString& section) {
            for (const auto& [key, value] : entries.entriesOf(section))
                putEntry(sections, section, key, value);
        };
        take(kMapSection);
        for (const ObjectRecord& record : document.objects())
            take(record.name);
        return entries.withOwn(std::move(sections));
    }

    SharedState state;
    MapEntries entries;
    KeptLines keptLines;
    ImportNotes importNotes;
    std::optional<Ground> ground;
};

} // namespace

LiveCheck::LiveCheck(MapDocument& document, std::function<const Ground*()> ground, QObject* parent)
    : QObject(parent), document_(document), ground_(std::move(ground))
{
    pool_.setMaxThreadCount(1);
    burst_.setSingleShot(true);
    burst_.setInterval(0);
    connect(&burst_, &QTimer::timeout, this, &LiveCheck::checkNow);
    connect(&document_, &MapDocument::changed, this, &LiveCheck::changed);
    connect(&document_, &MapDocument::replaced, this, [this] {
        // Nothing of the map before stays on show; a check of it still running is dropped.
        problems_.clear();
        shown_ = 0;
        firstOfMap_ = changes_ + 1;
        Q_EMIT problemsChanged();
    });
    changed();
}

LiveCheck::~LiveCheck()
{
    pool_.waitForDone();
}

void LiveCheck::changed()
{
    ++changes_;
    burst_.start();
}

void LiveCheck::checkNow()
{
    burst_.stop();
    // One check at a time; the one after it takes the map as it is then.
    if (running_ || started_ == changes_)
        return;
    running_ = true;
    started_ = changes_;
    auto copy = std::make_shared<const MapCopy>(document_, ground_ ? ground_() : nullptr);
    const quint64 change = started_;
    pool_.start([this, copy, change] {
        auto lines = std::make_shared<StatementLines>(copy->state.count());
        std::vector<MapProblem> problems =
            checkMap(MapToCheck{copy->state, copy->entries, copy->keptLines, copy->importNotes,
                                copy->ground ? &*copy->ground : nullptr, lines.get()});
        QMetaObject::invokeMethod(
            this,
            [this, change, problems = std::move(problems), lines = std::move(lines)]() mutable {
                finished(change, std::move(problems), std::move(lines));
            },
            Qt::QueuedConnection);
    });
}

void LiveCheck::finished(quint64 change, std::vector<MapProblem> problems,
                         std::shared_ptr<const StatementLines> lines)
{
    running_ = false;
    if (change >= firstOfMap_) {
        problems_ = std::move(problems);
        shown_ = change;
        document_.setCheckedLines(std::move(lines));
        Q_EMIT problemsChanged();
    }
    if (started_ != changes_)
        checkNow();
}
