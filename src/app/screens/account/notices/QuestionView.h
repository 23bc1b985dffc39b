#pragma once

#include "components/chat/ChatBox.h"
#include "platform/controls/TextInput.h"
#include "shared/records/Reply.h"

namespace tendrel {

/// The parent's questions with the service's answers, above a bar for asking another.
class QuestionView final : public Sprite {
public:
    explicit QuestionView(const QRectF& place);

    /// Each time, the next older questions are added above those that are shown.
    void open();
    void close();

private:
    using Bubble = mycomponent::ChatBoxItemVO;
    /// A question on its way, and where it stands in the input.
    struct Sent {
        QString question;
        TextInput::Mark mark;
    };

    void addInputBar();
    void requestPage();
    void receivePage(const Reply& reply);
    void collect(const Reply& row);
    void sendQuestion();
    void showSent(const Reply& reply);

    mycomponent::ChatBox* chat_ = nullptr;
    Label* hint_ = nullptr;
    TextInput* input_ = nullptr;
    /// Those that are shown, fetched or sent: the next page starts behind them.
    int questionCount_ = 0;
    /// Questions that were sent while the page waited its turn. Each pushes one that is shown into that page.
    int repeatsInPage_ = 0;
    /// Newest first, as it arrives.
    std::vector<Bubble> page_;
    bool isFetching_ = false;
    bool isPulled_ = false;
};

} // namespace tendrel
