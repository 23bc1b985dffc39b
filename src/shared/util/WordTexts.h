#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tendrel::MyUtils {

/// British spellings to American ones, and the other way round.
extern const QHash<QString, QString> SAME_WORD;

/// A phonetic spelling with its character references ("&#x0259;") resolved, in square brackets.
QString toSpell(const QString& text);
/// The same without the brackets.
QString toSpell2(QString text);

QStringList strLineToArray(QString text);
int levenshteinDistance(QStringView from, QStringView to);

} // namespace tendrel::MyUtils
