#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace tendrel {

/// A soft shadow behind a picture; at distance 0, a glow. Measures are in nominal pixels.
struct Filter {
    QColor color = Qt::black;
    double blur = 4;
    /// To the right and down.
    double distance = 0;

    /// What a picture that covers `area` covers with its shadow.
    QRect grown(const QRect& area) const;
    /// The bitmap must have room for the shadow.
    void apply(QImage& bitmap) const;
};

} // namespace tendrel
