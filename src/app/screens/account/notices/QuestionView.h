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

    void addInputBar();
    void requestPage();
    void receivePage(const Reply& reply);
    void sendQuestion();
    void showSent(const Reply& reply);

    mycomponent::ChatBox* chat_ = nullptr;
    TextInput* input_ = nullptr;
    int questionCount_ = 0;
    /// Newest first, as it arrives.
    std::vector<Bubble> page_;
    bool isFetching_ = false;
    bool isPulled_ = false;
};

} // namespace tendrel
