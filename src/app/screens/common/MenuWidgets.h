#pragma once

#include "components/lists/PullToRefreshList.h"
#include "platform/display/Texture.h"

namespace tendrel {

/// A row across the stage that darkens under the finger. A touch that strays more than 8 points is a drag, not a tap.
class MenuRow : public Sprite {
public:
    Signal<> clicked;

protected:
    /// The names of two packed pictures.
    MenuRow(const QString& background, const QString& pressedBackground);
};

/// A menu's entry: icon, text and arrow. Without an icon, the text stands in its place too.
class MainMenuItem final : public MenuRow {
public:
    static constexpr double TEXT_LEFT = 96;

    MainMenuItem(const QString& text, const Texture& icon);
};

/// A centred text across the stage.
class MainMenuButton final : public MenuRow {
public:
    explicit MainMenuButton(const QString& text);
};

/// Rows stacked without gaps.
class MenuBlock final : public Sprite {
public:
    /// `icon` names a packed picture.
    void addItem(const QString& text, const QString& icon, Callback clicked);
    void addButton(const QString& text, Callback clicked);

private:
    void stack(std::unique_ptr<MenuRow> row, Callback clicked);
};

/// A list of menu rows or blocks, which scrolls but neither refreshes nor loads more.
class MenuList final : public PullToRefreshList {
public:
    MenuList(double top, double gap);
};

} // namespace tendrel
