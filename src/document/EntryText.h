#pragma once

#include <QHashFunctions>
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

// The text of an entry's key. A map's keys are few and recur in every section of their
// kind: each spelling is held once for the whole run, so the entries of every map share
// it and a look-up among a section's keys finds them in the cache.
class EntryKey {
public:
    EntryKey(QStringView spelling); // NOLINT(google-explicit-constructor): a text is a key
    EntryKey(const QString& spelling) : EntryKey(QStringView(spelling)) {} // NOLINT(google-explicit-constructor)

    QStringView view() const { return text_.view(); }
    QString toString() const { return text_.toString(); }
    qsizetype size() const { return text_.size(); }

private:
    EntryText text_;
};
