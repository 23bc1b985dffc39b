/*
 * Shows questions and answers as a chat that is fetched in pages, newest first, and sends new
 * questions from the bar below. Each page starts at questionCount_, which grows with fetched and
 * with sent questions alike. A question sent while a page is on its way shifts the server's rows,
 * and repeatsInPage_ tells collect() how many to skip. isFetching_ keeps it to one page request at
 * a time.
 */
#include "app/screens/account/notices/QuestionView.h"

#include "app/screens/common/EmptyHint.h"
#include "app/state/MyTools.h"
#include "framework/link/Request.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelCmdStr.h"
#include "shared/records/ToastVO.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_FAQ_LIST{"TendrelFAQScreenGetFAQList"};
constexpr Topic<DataResultVO> SEND_FAQ{"TendrelFAQScreenSendFAQ"};

constexpr int PAGE_SIZE = 10;
constexpr auto NO_QUESTIONS = "还没有提问";
constexpr double BAR_HEIGHT = 50;
constexpr Duration SCROLL_TIME = 300ms;
/// Dark enough for the answers' pale bubbles to stand out.
constexpr QRgb BACKDROP = 0xEBEBEB;

} // namespace

QuestionView::QuestionView(const QRectF& place) {
    setPosition(place.topLeft());
    setSize(place.size());
    setVisible(false);
    add<Quad>(width(), height(), BACKDROP);

    chat_ = &add<mycomponent::ChatBox>();
    chat_->setSize(width(), height() - BAR_HEIGHT);
    chat_->setItemRenderer<mycomponent::ChatBoxItemRenderer>();
    chat_->setNeedBottomLoad(false);
    chat_->newerWanted().connect(*this, [this] {
        // Remembered until the page arrives, so that receivePage() does not scroll away from the
        // older questions the reader has asked for.
        isPulled_ = true;
        requestPage();
    });
    hint_ = &add<EmptyHint>(chat_->size());
    // The hint is as large as the chat and lies over it, so touches have to pass through.
    hint_->setTouchable(false);
    addInputBar();

    Facade::core().listen(*this, GET_FAQ_LIST, [this](const DataResultVO& package) { receivePage(package); });
    Facade::core().listen(*this, SEND_FAQ, [this](const DataResultVO& package) { showSent(package); });
}

void QuestionView::addInputBar() {
    constexpr double MARGIN = 8;
    constexpr QSizeF BUTTON_SIZE{64, BAR_HEIGHT - 2 * MARGIN};
    auto& bar = add<Quad>(MyTools::standWidth, BAR_HEIGHT, 0xDDDDDD);
    bar.setY(chat_->height());

    auto& button = bar.add<Button>("发送");
    button.setSize(BUTTON_SIZE);
    button.setPosition(bar.width() - MARGIN - button.width(), MARGIN);
    button.triggered.connect(*this, [this] { sendQuestion(); });

    // A question that held the mark would read back as the question and a staff answer.
    input_ = &bar.add<TextInput>(TextInputOptions{.prompt = "请提问",
                                                  .size = 14,
                                                  .maxChars = 50,
                                                  .refusedSequences = {TendrelCmdStr::FAQ_ANSWER_MARK},
                                                  .returnKey = Qt::EnterKeySend});
    input_->setSize(button.x() - 2 * MARGIN, button.height());
    input_->setPosition(MARGIN, MARGIN);
    input_->entered.connect(*this, [this] { sendQuestion(); });
}

void QuestionView::open() {
    setVisible(true);
    requestPage();
}

void QuestionView::close() {
    // Comes before hiding, so that the input does not stay in editing while it cannot be seen.
    input_->stopEditing();
    setVisible(false);
}

void QuestionView::requestPage() {
    // A second request would start at the same count, and bring the same questions again.
    if (std::exchange(isFetching_, true))
        return;
    // Reset only when a request really goes out. Questions sent earlier are already part of the
    // start count; only those sent from now on can shift this page.
    repeatsInPage_ = 0;
    sendRequest(*this, Intent::Ask, GET_FAQ_LIST,
                {TendrelCmdStr::PAR_SELECT_FAQ_INFO, MyTools::myChild.operId, questionCount_, PAGE_SIZE},
                {.type = SendCommandVO::QUEUE_SCREEN, .essential = true, .mostRows = PAGE_SIZE});
}

// A page that broke off adds nothing, so that the next one starts where this one did.
void QuestionView::receivePage(const Reply& reply) {
    // Cleared after a failure too, or no further page could be requested.
    isFetching_ = false;
    if (reply.succeeded())
        for (const Reply row : reply.rows())
            collect(row);
    // The page was collected newest first, and the chat shows the oldest at the top.
    std::ranges::reverse(page_);
    chat_->appendNewData(std::exchange(page_, {}));
    // A hint appears only while the chat is empty, and it tells a failed load from a parent who
    // has not asked anything.
    hint_->setText(chat_->dataProvider().isEmpty() ? reply.failed() ? EmptyHint::LOAD_FAILED : NO_QUESTIONS : "");
    if (!std::exchange(isPulled_, false))
        chat_->scrollToEnd(SCROLL_TIME);
}

void QuestionView::collect(const Reply& row) {
    // With 10 questions shown, the request starts at 10. If one is sent meanwhile, the count
    // becomes 11 and the page's first row is a question already shown. Skipping it leaves 9 new
    // rows, and the count ends at 20.
    if (repeatsInPage_ > 0) {
        --repeatsInPage_;
        return;
    }
    ++questionCount_;
    const QString firstLine = row.text(6) + '\n';
    // Without the mark there is one part, the question itself, and value(1) is empty, so no answer
    // bubble is made.
    const QStringList parts = row.text(9).split(TendrelCmdStr::FAQ_ANSWER_MARK);
    // The answer goes in ahead of its question, because the reversal in receivePage() then puts
    // the question on top.
    if (const QString answer = parts.value(1); !answer.isEmpty())
        page_.push_back({firstLine + answer, Bubble::Direct::Left});
    page_.push_back({firstLine + parts.front(), Bubble::Direct::Right});
}

void QuestionView::sendQuestion() {
    const QString question = input_->text();
    // Blank input is not sent; other text goes out untrimmed.
    if (question.trimmed().isEmpty())
        return;
    // The text and its mark travel with the request, since the input may hold something else by
    // the time the reply comes.
    sendRequest(*this, Intent::Change, SEND_FAQ,
                {TendrelCmdStr::SEND_FAQ, MyTools::myChild.operId, "家长提问", 0, "H", question},
                {.para = Sent{question, input_->markText()}, .type = SendCommandVO::QUEUE_SCREEN, .essential = true});
}

void QuestionView::showSent(const Reply& reply) {
    // A failed question stays in the input, ready for another try.
    if (!reply.succeeded())
        return Facade::core().sendNotification(CoreConst::TOAST, {toldOfChange(reply, {}, "发送失败"), 1s});
    // The new question also counts on the server, so the next page has to start one row further
    // on.
    ++questionCount_;
    if (isFetching_)
        ++repeatsInPage_;
    const auto& sent = reply.para<Sent>();
    chat_->appendOldData({{sent.question, Bubble::Direct::Right}});
    hint_->setText({});
    // What the parent typed while the question was on its way stays.
    input_->removeMarked(sent.mark);
    chat_->scrollToEnd(SCROLL_TIME);
}

} // namespace tendrel
