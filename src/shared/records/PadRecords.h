#pragma once

#include "shared/records/Observed.h"

#include <QStringList>

#include <any>
#include <memory>
#include <vector>

// The pad's promises and avatar outfits. The parents' app never fills them.
namespace tendrel {

/// How a child's promises stand.
struct PromiseInf {
    int unFinishCount = 0;
    int minTarget = 0;
    int newFinishCount = 0;
};

/// One picture or animation of a piece of equipment.
struct EquipmentItemVO {
    QString name;
    QStringList data;
    std::any duration;
    unsigned rate = 0;
    QString type;
    bool isDefault = false;
};

/// One piece of an outfit, and where it sits on the avatar.
struct DressEquipmentVO {
    static constexpr auto STATIC = "s";
    static constexpr auto DYNAMIC = "d";
    static constexpr auto PACK = "p";

    int x = 0;
    int y = 0;
    int order = 0;
    QString data;
    QString type;
    QString bone;
    QString name;
    QString equipmentType;
    QString goldprice;
    QString othername;
    double color = 0;
    std::vector<EquipmentItemVO> items;
};

/// An outfit of the avatar shop.
struct DressSuitsVO {
    Signal<const PropertyChange&> propertyChange;

    Observed<QString> name{propertyChange, "name"};
    Observed<QString> suitType{propertyChange, "suitType"};
    Observed<QString> sex{propertyChange, "sex"};
    Observed<QString> level{propertyChange, "level"};
    Observed<QString> property{propertyChange, "property"};
    Observed<QString> goldprice{propertyChange, "goldprice"};
    Observed<QString> othername{propertyChange, "othername"};
    Observed<QString> moperid{propertyChange, "moperid"};
    Observed<QString> desc{propertyChange, "desc"};
    Observed<std::vector<std::shared_ptr<DressEquipmentVO>>> equipments{propertyChange, "equipments"};
    Observed<bool> hasBuy{propertyChange, "hasBuy"};
    Observed<bool> isShow{propertyChange, "isShow"};
    Observed<QString> equipId{propertyChange, "equipId"};
    Observed<int> price{propertyChange, "price"};
    Observed<bool> isNew{propertyChange, "isNew"};
};

} // namespace tendrel
