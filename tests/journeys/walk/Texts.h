#pragma once

#include "journeys/walk/Dice.h"

#include <QDate>
#include <QString>

namespace tendrel::walk {

/// The file that the absurd paths aim at, outside the app's roots.
inline constexpr auto ESCAPED_FILE = "tendrel-escaped";

/// What no field should hold: extreme numbers, impossible dates, markup, escaping paths, very long texts.
QString absurdText(Dice& dice);

/// What a person might well type into a field with that prompt.
QString plausibleText(Dice& dice, const QString& prompt, QDate today);

} // namespace tendrel::walk
