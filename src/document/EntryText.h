#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <atomic>
#include <cstdint>

// The text of an entry's key or value. It never changes once made, and copies share it:
// a map holds some 180,000 entries and many of them the same few keys and values, so an
// entry takes 8 bytes for each where a QString takes 24, and its text one block.
class EntryText {
public:
    EntryText() = default;
    EntryText(QStringView text); // NOLINT(google-explicit-constructor): a text is an entry text
    EntryText(const QString& text) : EntryText(QStringView(text)) {} // NOLINT(google-explicit-constructor)
    EntryText(const EntryText& other) noexcept : block_(other.block_) { retain(); }
    EntryText(EntryText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    EntryText& operator=(const EntryText& other) noexcept;
    EntryText& operator=(EntryText&& other) noexcept;
    ~EntryText() { release(); }

    QStringView view() const
    {
        return block_ ? QStringView(chars(), qsizetype(block_->size)) : QStringView();
    }
    QString toString() const { return view().toString(); }
    bool isEmpty() const { return !block_; }
    qsizetype size() const { return block_ ? qsizetype(block_->size) : 0; }
    // Where the characters lie, for prefetching.
    const void* data() const { return block_; }

    friend bool operator==(const EntryText& a, const EntryText& b) { return a.block_ == b.block_ || a.view() == b.view(); }
    friend bool operator==(const EntryText& a, QStringView b) { return a.view() == b; }
    friend size_t qHash(const EntryText& text, size_t seed = 0) { return qHash(text.view(), seed); }

private:
    struct Block {
        std::atomic<std::uint32_t> refs;
        std::uint32_t size;
    };
    const char16_t* chars() const { return reinterpret_cast<const char16_t*>(block_ + 1); }
    void retain() const
    {
        if (block_)
            block_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release();

    Block* block_ = nullptr;
};

// Keys read from a file, each held once: most recur in every section of their kind.
class SharedKeys {
public:
    const EntryText& operator()(const QString& key)
    {
        auto it = keys_.constFind(key);
        if (it == keys_.cend())
            it = keys_.insert(key, EntryText(key));
        return *it;
    }

private:
    QHash<QString, EntryText> keys_;
};
