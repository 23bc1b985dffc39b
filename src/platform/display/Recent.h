#pragma once

#include <QByteArray>
#include <QGuiApplication>

#include <list>
#include <unordered_map>

namespace tendrel {

/// What was drawn or laid out lately, by a key that says all that decides it, within a budget: the least recently used
/// goes first. It is emptied when the app's fonts change, since texts could then look otherwise.
template <typename Value>
class Recent {
public:
    /// Something that costs more than `largest` is not kept.
    explicit Recent(qsizetype budget, qsizetype largest) : budget_(budget), largest_(largest) {
        if (qGuiApp)
            forget_ = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [this] { clear(); });
    }
    ~Recent() { QObject::disconnect(forget_); }
    Recent(const Recent&) = delete;
    Recent& operator=(const Recent&) = delete;

    /// Whether something of this cost would be kept.
    bool admits(qsizetype cost) const { return cost <= largest_; }

    const Value* find(const QByteArray& key) {
        const auto found = byKey_.find(key);
        if (found == byKey_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    void keep(const QByteArray& key, Value value, qsizetype cost = 1) {
        if (cost > largest_ || byKey_.contains(key))
            return;
        entries_.push_front({key, std::move(value), cost});
        byKey_[key] = entries_.begin();
        spent_ += cost;
        while (spent_ > budget_) {
            spent_ -= entries_.back().cost;
            byKey_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }

    void forget(const QByteArray& key) {
        const auto found = byKey_.find(key);
        if (found == byKey_.end())
            return;
        spent_ -= found->second->cost;
        entries_.erase(found->second);
        byKey_.erase(found);
    }

    void clear() {
        byKey_.clear();
        entries_.clear();
        spent_ = 0;
    }

private:
    struct Entry {
        QByteArray key;
        Value value;
        qsizetype cost = 0;
    };

    QMetaObject::Connection forget_;
    qsizetype budget_;
    qsizetype largest_;
    qsizetype spent_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<QByteArray, typename std::list<Entry>::iterator> byKey_;
};

} // namespace tendrel
