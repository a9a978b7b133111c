#pragma once

#include <QString>
#include <QTime>

// The texts of the main window's status bar.

// The game position of the map-view point (x, y) under scroll values (h, v), as the
// script writes an object's position: "Spielposition: "x,z"".
QString mousePositionText(float x, float y, int h, int v);

// How many objects the map holds and how many of them were deleted: "12 Objekte, 2 davon gelöscht".
QString objectCountText(int objects, int deleted);

// Where and when the script was written last: "Skript geschrieben: <path> um 14:03:22".
QString scriptWrittenText(const QString& path, QTime time);

// The map view's zoom: "100 %".
QString zoomText(int percent);

// Why a crash would lose work, as long as it would: "Keine Sicherungskopie: <reason>".
QString backupMissingText(const QString& reason);
