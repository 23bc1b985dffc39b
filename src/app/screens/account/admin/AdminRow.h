#pragma once

#include "framework/link/Request.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// A card of the back office: its inputs, then its button, which stands beside a single input and below a pair.
class AdminRow : public Sprite {
protected:
    static constexpr double PADDING = 10;
    /// The most characters of a student ID, and the fewer that rows with two inputs allow.
    static constexpr int ID_LENGTH = 8;
    static constexpr int SHORT_ID_LENGTH = 5;

    explicit AdminRow(const QString& label, std::vector<TextInputOptions> inputs = {});

    /// The button was tapped.
    virtual void run() = 0;

    Button& button() const { return button_; }
    TextInput& input(int index) const { return *inputs_.at(index); }
    /// The first input, as typed.
    QString id() const { return input(0).text(); }
    bool hasId() const { return parseInteger(id()).has_value(); }
    /// Whether the first input starts with a student ID; says so where it does not.
    bool checkId() const;
    /// Whether the input holds more than white space; says so where it does not.
    static bool checkFilled(const TextInput& input, const QString& refusal);
    /// Makes the card reach below what was added to it.
    void fitCard();

    static void toast(const QString& text, Duration time = 1s);
    /// Shows the text of how a request ended, unless the server refused it with a message of its own, which is on
    /// screen already: one tap, one toast.
    static void tell(const Reply& end, const QString& text);
    static constexpr auto NO_ID = "请输入ID号";
    static QString noStudent(const QString& wanted) { return "没有找到学生：" + wanted.trimmed(); }
    void on(Topic<DataResultVO> topic, std::function<void(const Reply&)> handler);
    /// Shows one of the two texts as the change ended, and that nobody knows whether it was made when its answer was
    /// lost.
    void toastOn(Topic<DataResultVO> topic, const QString& succeeded, const QString& failed);
    // Requests go out in the order of the taps, and none is dropped for another. The answer comes once, at its end,
    // with `para`.
    static void ask(const Owner& asker, Topic<DataResultVO> replyTo, Fields fields,
                    unsigned type = SendCommandVO::QUEUE, std::any para = {});
    static void change(const Owner& asker, Topic<DataResultVO> replyTo, Fields fields,
                       unsigned type = SendCommandVO::QUEUE, std::any para = {});
    /// The package with the fields of an answer that is one record: its end, or the last row if it came as rows.
    static Reply record(const Reply& end);

private:
    Shape& card_ = add<Shape>();
    Button& button_;
    std::vector<TextInput*> inputs_;
};

/// A row that is only its button.
class ButtonRow final : public AdminRow {
public:
    ButtonRow(const QString& label, Callback action) : AdminRow(label), action_(std::move(action)) {}

private:
    void run() override { action_(); }

    Callback action_;
};

inline bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace tendrel
