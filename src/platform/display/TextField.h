#pragma once

#include "platform/display/DrawnObject.h"
#include "platform/display/TextLayout.h"

namespace tendrel {

/// A text to read, sharp at any scale. It is as wide and as high as its text, unless a width or a height is set.
class TextField : public DrawnObject {
public:
    explicit TextField(const QString& text = {}, TextFormat format = {});

    QString text() const;
    void setText(const QString& text) { setSpans({{text}}); }
    void setSpans(std::vector<TextSpan> spans);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setColor(const QColor& color);

    /// What the lines cover, whatever the field's own size.
    QSizeF textSize() const { return layout_->size(); }

    QString visibleText() const override { return text(); }
    /// The text as it is drawn: shortened where it ends in an ellipsis, without the lines whose characters the field's
    /// height cuts, and without the characters that its width cuts.
    QString drawnText() const { return drawnText(contentBounds()); }
    /// The same where only `view`, in the field's own coordinates, can be seen of it.
    QString drawnText(const QRectF& view) const;
    void paint(QPainter& painter) const override;
    QByteArray paintKey() const override;

protected:
    Face face() const override;
    /// What `paint` may cover: the columns that the lines may ink.
    virtual QRectF inkBounds() const;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// How far down the first line begins.
    double textTop() const;
    void layOut();

    std::vector<TextSpan> spans_;
    TextFormat format_;
    std::shared_ptr<const TextLayout> layout_;
    /// What the lines were broken for, and in which bitmap font, if any.
    std::optional<double> laidOutWidth_;
    quint64 fontSerial_ = 0;
};

} // namespace tendrel
