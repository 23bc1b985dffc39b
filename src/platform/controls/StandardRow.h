#pragma once

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Theme.h"

namespace tendrel {

class Quad;
class TextField;

struct RowText {
    /// It may have several lines.
    QString label;
    /// At the row's right end.
    QString accessory;
    QColor accessoryColor = Palette::MUTED_TEXT;
};

/// The row of a list that has no renderer of its own.
class StandardRow final : public ItemRenderer<RowText> {
public:
    StandardRow();

    Signal<> triggered;

private:
    void commitData() override;

    Quad& background_;
    Quad& separator_;
    TextField& label_;
    TextField& accessory_;
};

/// The heading of a group.
class GroupHeaderRow final : public ItemRenderer<QString> {
public:
    GroupHeaderRow();

private:
    void commitData() override;

    Quad& background_;
    TextField& label_;
};

} // namespace tendrel
