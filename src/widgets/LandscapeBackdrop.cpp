/*
 * Keeps the backdrop picture in step with the map document's landscape entry and the stored game
 * folder. Document signals run follow(), which calls reread() only when either value differs from
 * the one last read. reread() loads the landscape and reports a problem text the first time it
 * appears. show() then builds the picture from the read ground and the height-line switch and
 * emits changed(). Thumbnails are cached by landscape name until a game folder is set.
 */
#include "widgets/LandscapeBackdrop.h"

#include "document/MapDocument.h"
#include "landscape/GameFolder.h"
#include "widgets/Pictures.h"
#include "widgets/Reporter.h"

LandscapeBackdrop::LandscapeBackdrop(SettingsStore& store, const MapDocument& document, Reporter& reporter)
    : store_(store), document_(document), reporter_(reporter)
{
    connect(&document_, &MapDocument::entriesChanged, this, [this](const QString& section) {
        if (section == kMapSection)
            follow();
    });
    connect(&document_, &MapDocument::replaced, this, &LandscapeBackdrop::follow);
    follow();
}

const QImage& LandscapeBackdrop::picture() const
{
    // A null picture from show() falls back to the built-in landscape.
    return picture_.isNull() ? landscapePicture() : picture_;
}

QString LandscapeBackdrop::gameFolder() const
{
    return ::gameFolder(store_);
}

bool LandscapeBackdrop::setGameFolder(const QString& folder)
{
    if (!reporter_.tell(::setGameFolder(store_, folder)))
        return false;
    thumbnails_.clear();
    // The same folder chosen again may hold the game now.
    reread();
    return true;
}

void LandscapeBackdrop::setHeightLines(bool on)
{
    if (on == heightLines_)
        return;
    heightLines_ = on;
    show();
}

void LandscapeBackdrop::follow()
{
    const QString landscape = document_.entries().read(kMapSection, kLandscapeKey);
    const QString folder = gameFolder();
    if (landscape != landscape_ || folder != folder_)
        reread();
}

void LandscapeBackdrop::reread()
{
    landscape_ = document_.entries().read(kMapSection, kLandscapeKey);
    folder_ = gameFolder();
    read_ = readLandscape(folder_, landscape_);
    // told_ keeps every problem already reported, so reading the same broken file again does not
    // bring up another box.
    if (!read_.problem.isEmpty() && !told_.contains(read_.problem)) {
        told_.insert(read_.problem);
        reporter_.error(read_.problem);
    }
    show();
}

void LandscapeBackdrop::show()
{
    picture_ = landscapeGroundPicture(read_, heightLines_, cache_);
    Q_EMIT changed();
}

QImage LandscapeBackdrop::thumbnail(const QString& landscape)
{
    auto found = thumbnails_.find(landscape);
    if (found == thumbnails_.end()) {
        const QImage picture = landscapeGroundPicture(readLandscape(gameFolder(), landscape), false, cache_);
        // A null picture is cached as it is, so a landscape missing from the folder is not read
        // again until setGameFolder clears the cache.
        found = thumbnails_.insert(landscape, picture.isNull() ? picture
                                                               : picture.scaledToWidth(kThumbnailWidth,
                                                                                       Qt::SmoothTransformation));
    }
    return *found;
}
