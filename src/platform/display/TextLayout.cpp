/*
 * Sets a text either glyph by glyph from a bitmap font or through Qt's text engine, behind one
 * interface. `make` chooses between the two and falls back to the engine when the bitmap font
 * cannot do the job. Lines are broken once, in the constructor, and stay as they are, which is
 * what lets `deviceLayout` share one layout among equal texts. The width for breaking is fixed
 * then, while the width for aligning comes with each call. Painting, `reach` and `lineBetween` all
 * place lines through `indent`, so they must keep using it to agree with each other.
 */
#include "platform/display/TextLayout.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Key.h"
#include "platform/display/Recent.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tendrel {
namespace {

/// Where the baseline lies in a Chinese character's square, from its top.
constexpr double BASELINE = 0.88;
// Stands in for a missing width, so that in practice only line breaks end a line, even with
// wrapping on.
constexpr double UNBOUNDED_WIDTH = 1e6;

// `spare` is negative for a line wider than its box, which then sticks out: a line of 120 in a
// width of 100 begins at -10 when centred and at -20 when aligned right.
double indent(const TextFormat& format, double spare) {
    return format.align & Qt::AlignHCenter ? spare / 2 : format.align & Qt::AlignRight ? spare : 0;
}

class DeviceLayout final : public TextLayout {
public:
    DeviceLayout(const std::vector<TextSpan>& spans, TextFormat format, std::optional<double> width)
        : format_(std::move(format)) {
        QString text;
        QList<QTextLayout::FormatRange> colors;
        for (const TextSpan& span : spans) {
            if (span.color.isValid()) {
                colors.append({.start = int(text.size()), .length = int(span.text.size())});
                colors.last().format.setForeground(span.color);
            }
            text += span.text;
        }
        // The pair goes first, or "\r\n" would become two line breaks. QTextLayout starts a new
        // line at a line separator, not at '\n', so `lines` and `lineBetween` turn it back.
        text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);

        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setTabStopDistance(format_.size);
        option.setWrapMode(format_.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.setFont(format_.deviceFont());
        layout_.setFormats(colors);
        // Lines are measured and drawn long after they were broken, so the engine keeps its
        // shaping results instead of working them out again.
        layout_.setCacheEnabled(true);
        breakLines(text, width.value_or(UNBOUNDED_WIDTH));
        if (width)
            shorten(text, *width);
    }

    QSizeF size() const override {
        double width = 0;
        for (int i = 0; i < layout_.lineCount(); ++i)
            width = std::max(width, layout_.lineAt(i).naturalTextWidth());
        // Leading lies between lines only, so the last one's is taken off: three lines of size 10
        // with leading 2 step by 15 and measure 43.
        return {width, layout_.lineCount() * lineStep() - format_.leading};
    }

    QStringList lines() const override {
        QStringList texts;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            texts.append(layout_.text().mid(line.textStart(), line.textLength()).replace(QChar::LineSeparator, '\n'));
        }
        return texts;
    }

    double lineTop(int index) const override { return index * lineStep(); }

    QString lineBetween(int index, double width, double left, double right) const override {
        const QTextLine line = layout_.lineAt(index);
        const double start = indent(format_, width - line.naturalTextWidth());
        const QString& text = layout_.text();
        QString between;
        for (int at = line.textStart(), end = at + line.textLength(); at < end;) {
            // A surrogate pair is taken as one character, so that half of one is never returned.
            const int next = std::min(at + (text.at(at).isHighSurrogate() ? 2 : 1), end);
            const double one = line.cursorToX(at);
            const double other = line.cursorToX(next);
            // In right-to-left text the later cursor position lies further left, so the two edges
            // are sorted before they are compared.
            if (start + std::min(one, other) >= left && start + std::max(one, other) <= right)
                between += text.mid(at, next - at);
            at = next;
        }
        return between.replace(QChar::LineSeparator, '\n');
    }

    void paint(QPainter& painter, double width) const override {
        // The baseline comes from the size alone, so fonts with different ascents sit at the same
        // height. At size 10 the line is 13 high and the baseline lies at 1.5 + 8.8 = 10.3. `draw`
        // wants the line's top, hence the ascent is subtracted below.
        const double baseline = (format_.lineHeight() - format_.size) / 2 + BASELINE * format_.size;
        painter.setPen(format_.color);
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            line.draw(&painter,
                      {indent(format_, width - line.naturalTextWidth()), i * lineStep() + baseline - line.ascent()});
        }
    }

    std::pair<double, double> reach(double width) const override {
        // Starts inside out, so that the first line replaces both ends.
        std::pair<double, double> covered{width, 0};
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const double lineWidth = layout_.lineAt(i).naturalTextWidth();
            const double left = indent(format_, width - lineWidth);
            covered = {std::min(covered.first, left), std::max(covered.second, left + lineWidth)};
        }
        return covered;
    }

private:
    double lineStep() const { return format_.lineHeight() + format_.leading; }

    void breakLines(const QString& text, double width) {
        layout_.setText(text);
        layout_.beginLayout();
        // The limit counts lines that a line break ends as well as wrapped ones, and holds without
        // wrapping too.
        while (format_.maxLines == 0 || layout_.lineCount() < format_.maxLines) {
            QTextLine line = layout_.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
        }
        layout_.endLayout();
    }

    /// Ends the last line with an ellipsis when it is too wide, or when more would follow it.
    void shorten(const QString& text, double width) {
        const QTextLine last = layout_.lineAt(layout_.lineCount() - 1);
        const bool isCut = last.textStart() + last.textLength() < text.size();
        // Wrapped lines already keep to the width, so they matter only when text is left over. An
        // unwrapped last line may be up to one point too wide before it is shortened.
        if (!isCut && (format_.wordWrap || last.naturalTextWidth() <= width + 1))
            return;
        // Everything from the last line's start on is joined into one line, since `elidedText`
        // works on a single line. The lines before it are kept as text and broken again at the
        // same width.
        const QString rest = text.mid(last.textStart()).replace(QChar::LineSeparator, ' ');
        breakLines(text.left(last.textStart()) + QFontMetricsF(layout_.font()).elidedText(rest, Qt::ElideRight, width),
                   width);
    }

    TextFormat format_;
    QTextLayout layout_;
};

/// One line of glyphs.
class GlyphLayout final : public TextLayout {
public:
    GlyphLayout(const QString& text, TextFormat format, std::shared_ptr<const BitmapFont> font)
        : text_(text), format_(std::move(format)), font_(std::move(font)), scale_(format_.size / font_->size()) {
        // Makes one glyph for each code point, not for each QChar; `lineBetween` relies on this
        // when it uses one index for both. `make` has checked that the font covers the text.
        for (const char32_t character : text.toStdU32String()) {
            glyphs_.push_back(font_->glyph(character));
            width_ += glyphs_.back()->advance * scale_;
        }
    }

    QSizeF size() const override { return {width_, format_.lineHeight()}; }
    QStringList lines() const override { return {text_}; }
    double lineTop(int) const override { return 0; }

    QString lineBetween(int, double width, double left, double right) const override {
        const std::u32string characters = text_.toStdU32String();
        double x = indent(format_, width - width_);
        QString between;
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            const double next = x + glyphs_[i]->advance * scale_;
            if (x >= left && next <= right)
                between += QString::fromUcs4(&characters[i], 1);
            x = next;
        }
        return between;
    }

    std::pair<double, double> reach(double width) const override {
        const double left = indent(format_, width - width_);
        return {left, left + width_};
    }

    void paint(QPainter& painter, double width) const override {
        // Glyphs land on whole pixels, or filtering would blur them.
        const QTransform toPixels = painter.deviceTransform();
        // The transform above must be read before it is replaced. At a ratio of 2, the scale of
        // one half cancels the device's own doubling, so that drawing coordinates are real pixels,
        // as `toPixels` gives them.
        const double ratio = painter.device()->devicePixelRatio();
        painter.save();
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        double x = indent(format_, width - width_);
        for (const BitmapFont::Glyph* glyph : glyphs_) {
            const QRectF area =
                toPixels.mapRect({QPointF(x, 0) + glyph->offset * scale_, glyph->texture.size() * scale_});
            // A difference of less than a pixel is left alone, and the glyph is drawn at its own
            // size: 20 pixels for an area 20.6 high stay 20.
            const bool stretches = std::abs(glyph->texture.pixels().height() - area.height()) >= 1;
            painter.drawImage(area.topLeft().toPoint(),
                              font_->picture(*glyph, stretches ? area.size().toSize() : QSize(), format_.color));
            x += glyph->advance * scale_;
        }
        painter.restore();
    }

private:
    QString text_;
    TextFormat format_;
    std::shared_ptr<const BitmapFont> font_;
    // Computed from the two members above, which must stay declared before it: the constructor's
    // parameters have been moved from by then.
    double scale_;
    std::vector<const BitmapFont::Glyph*> glyphs_;
    double width_ = 0;
};

/// The device format that looks like the bitmap font.
TextFormat likeness(TextFormat format, const TextFormat& source) {
    const QColor tint = format.color;
    format.font = source.font;
    format.bold = source.bold;
    // Channels are multiplied, as tinting does: a source red of 0.5 under a tint of 0.8 gives 0.4,
    // and a white tint leaves the source colour. Opacity comes from the tint alone.
    format.color = QColor::fromRgbF(source.color.redF() * tint.redF(), source.color.greenF() * tint.greenF(),
                                    source.color.blueF() * tint.blueF(), tint.alphaF());
    return format;
}

/// The layouts of the device's texts lately set. Screens set the same texts on every visit.
std::shared_ptr<const TextLayout> deviceLayout(const std::vector<TextSpan>& spans, const TextFormat& format,
                                               std::optional<double> width) {
    static Recent<std::shared_ptr<const TextLayout>> layouts(1024, 1);

    QByteArray key;
    Key out(key);
    out << spans.size();
    for (const TextSpan& span : spans)
        out << span;
    // Whether there is a width is written too, so that no width and a width of 0 get different
    // keys.
    out << format << width.has_value() << width.value_or(0);
    if (const auto* laidOut = layouts.find(key))
        return *laidOut;
    auto laidOut = std::make_shared<const DeviceLayout>(spans, format, width);
    layouts.keep(key, laidOut);
    return laidOut;
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::make(const std::vector<TextSpan>& spans, const TextFormat& format,
                                                   std::optional<double> width) {
    const auto font = BitmapFont::find(format.font);
    if (!font)
        return deviceLayout(spans, format, width);
    if (spans.size() == 1 && font->covers(spans.front().text)) {
        auto line = std::make_shared<GlyphLayout>(spans.front().text, format, font);
        // Glyph lines can be neither wrapped nor shortened, so one of 120 in a width of 100 is
        // dropped here and set by the device engine in the font's likeness.
        if (!width || line->size().width() <= *width)
            return line;
    }
    return deviceLayout(spans, likeness(format, font->source()), width);
}

} // namespace tendrel
