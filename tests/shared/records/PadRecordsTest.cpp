#include "shared/records/PadRecords.h"

#include "support/Testing.h"

namespace tendrel {
namespace {

TEST(DressSuit, ReportsOnlyRealChanges) {
    DressSuitsVO suit;
    const Scope scope;
    QStringList changes;
    suit.propertyChange.connect(scope, [&](const PropertyChange& change) {
        changes << QString("%1 %2>%3")
                       .arg(change.property)
                       .arg(std::any_cast<int>(change.oldValue))
                       .arg(std::any_cast<int>(change.newValue));
    });
    for (const int price : {0, 30, 30, 45})
        suit.price.set(price);
    EXPECT_THAT(changes, ElementsAre("price 0>30", "price 30>45"));
}

} // namespace
} // namespace tendrel
