/*
 * Shows a date spinner over a dark backdrop and reports when a tap on the backdrop closes it. The
 * first setValue makes the spinner; until then value gives today.
 */
#include "app/screens/account/leave/DateTimePicker.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tap.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {

DateTimePicker::DateTimePicker() {
    setSize(stage().size());
    setVisible(false);
    onTap(add<Quad>(width(), height(), withAlpha(Qt::black, 0.8)), TapRule::Near, [this] {
        // Hidden before the signal goes out, so that a listener may call show again.
        setVisible(false);
        pickComplete.emit();
    });
}

void DateTimePicker::show(QDate date) {
    setValue(date);
    setVisible(true);
}

QDate DateTimePicker::value() const {
    return spinner_ ? spinner_->value() : runtime().now().date();
}

void DateTimePicker::setValue(QDate date) {
    if (!spinner_) {
        spinner_ = &add<DateSpinner>(QDate(1970, 1, 1), QDate(2050, 12, 31));
        spinner_->centerAt(width() / 2, height() / 2);
    }
    spinner_->setValue(date);
}

} // namespace tendrel
