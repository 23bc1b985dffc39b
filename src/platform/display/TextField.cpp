#include "platform/display/TextField.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/Key.h"

#include <QPainter>

namespace tendrel {

TextField::TextField(const QString& text, TextFormat format) : spans_{{text}}, format_(std::move(format)) {
    layOut();
}

QString TextField::text() const {
    QString whole;
    for (const TextSpan& span : spans_)
        whole += span.text;
    return whole;
}

void TextField::setSpans(std::vector<TextSpan> spans) {
    if (spans == spans_)
        return;
    spans_ = std::move(spans);
    layOut();
}

void TextField::setFormat(TextFormat format) {
    if (format == format_)
        return;
    format_ = std::move(format);
    layOut();
}

void TextField::setColor(const QColor& color) {
    TextFormat colored = format_;
    colored.color = color;
    setFormat(std::move(colored));
}

QString TextField::drawnText(const QRectF& view) const {
    if (!view.intersects(contentBounds()))
        return {};
    // Half a point of slack: a line may touch an edge that none of its ink crosses.
    const QRectF box = view.intersected(contentBounds()).adjusted(-0.5, -0.5, 0.5, 0.5);
    // A line's characters fill the middle of its height.
    const double above = (format_.lineHeight() - format_.size) / 2;
    QString drawn;
    for (int i = 0, count = int(layout_->lines().size()); i < count; ++i) {
        const double top = textTop() + layout_->lineTop(i) + above;
        if (top >= box.top() && top + format_.size <= box.bottom())
            drawn += layout_->lineBetween(i, width(), box.left(), box.right());
    }
    return drawn;
}

void TextField::paint(QPainter& painter) const {
    painter.save();
    painter.translate(0, textTop());
    layout_->paint(painter, width());
    painter.restore();
}

double TextField::textTop() const {
    const double spare = height() - textSize().height();
    return format_.align & Qt::AlignVCenter ? spare / 2 : format_.align & Qt::AlignBottom ? spare : 0;
}

DrawnObject::Face TextField::face() const {
    // A short text in a wide box keeps no picture of the whole box.
    return text().isEmpty() ? Face() : faceOf(inkBounds());
}

QRectF TextField::inkBounds() const {
    // The margin takes in what a glyph may reach beyond its advance.
    const double margin = format_.size / 2;
    const auto [left, right] = layout_->reach(width());
    const QRectF box = contentBounds();
    return box.intersected(QRectF(left - margin, box.top(), right - left + 2 * margin, box.height()));
}

void TextField::geometryChange(const QRectF& now, const QRectF& before) {
    DrawnObject::geometryChange(now, before);
    if (widthValid() && now.width() != before.width())
        layOut();
}

QByteArray TextField::paintKey() const {
    QByteArray key;
    Key out(key);
    // A subclass may paint more, but from the same state.
    out << QByteArray(typeid(*this).name()) << spans_.size();
    for (const TextSpan& span : spans_)
        out << span;
    out << format_ << fontSerial_ << laidOutWidth_.has_value() << laidOutWidth_.value_or(0) << size();
    return key;
}

void TextField::layOut() {
    laidOutWidth_ = widthValid() ? std::optional(width()) : std::nullopt;
    const auto font = BitmapFont::find(format_.font);
    fontSerial_ = font ? font->serial() : 0;
    layout_ = TextLayout::make(spans_, format_, laidOutWidth_);
    setImplicitSize(std::ceil(textSize().width()), std::ceil(textSize().height()));
    update();
}

} // namespace tendrel
