#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The captions of the four belief labels for an owner text: the owning player's box
// holds the village's belief in that player, every other box the belief that player
// still needs to convert the village. None when the text names no owner: the labels
// then keep what they show.
std::optional<std::array<QString, 4>> beliefCaptions(QStringView ownerText);
