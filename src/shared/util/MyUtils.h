#pragma once

#include "platform/io/Xml.h"

#include <QBrush>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

namespace tendrel {
class Shape;
}

/// Helpers shared with the pad's own software. Those for dates, texts and free space have headers of their own.
namespace tendrel::MyUtils {

inline constexpr int webUsingTime = 300;

/// Sets Global::OS from the runtime's description of the operating system.
void checkOS();

/// The place of a file in the local folder of the packaged files.
QString packagedPath(const QString& path);
/// The same at the root of the package, beside "assets".
QString installedPath(const QString& path);
QUrl getSoundPath(const QString& fileName);
/// A packaged file of the folder "media".
std::optional<XmlElement> getXmlFile(const QString& fileName);

/// What follows the last dot of the whole path. A dot in first place does not count.
std::optional<QString> getFilePathSuffix(const QString& path);
/// Deletes a file that starts with eight zero bytes, which is what an interrupted write leaves behind.
void fixFileIssue(const QString& path);

/// From 0 to 3 in halves, for a score from 0 to 100.
double getRewardStar(double score);
QImage scaleBitmapData(const QImage& bitmap, double scaleX, double scaleY);
/// Covers the pad's whole screen except for the hole.
void drawStageEmptyRec(Shape& graphics, const QRectF& hole, const QBrush& fill);

/// A shallow copy.
template <class Value>
Value clone(const Value& value) {
    return value;
}

} // namespace tendrel::MyUtils
