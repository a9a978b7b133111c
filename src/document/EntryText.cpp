#include "document/EntryText.h"

#include <QHash>
#include <QMutex>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

EntryText::EntryText(QStringView text)
{
    if (text.isEmpty())
        return;
    // Map files, scripts and the store are read only up to sizes far below this.
    Q_ASSERT(std::size_t(text.size()) <= std::numeric_limits<std::uint32_t>::max());
    void* memory = std::malloc(sizeof(Block) + std::size_t(text.size()) * sizeof(char16_t));
    if (!memory)
        throw std::bad_alloc();
    block_ = new (memory) Block{{1}, std::uint32_t(text.size())};
    std::memcpy(static_cast<void*>(block_ + 1), text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
}

EntryText& EntryText::operator=(const EntryText& other) noexcept
{
    // `other` may be this text itself, which release() empties.
    Block* const block = other.block_;
    other.retain();
    release();
    block_ = block;
    return *this;
}

EntryText& EntryText::operator=(EntryText&& other) noexcept
{
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

void EntryText::release()
{
    if (block_ && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        std::free(block_);
    }
    block_ = nullptr;
}

EntryKey::EntryKey(QStringView spelling)
{
    // Each thread asks its own table first, without a lock: a map file brings the same
    // few keys some 180,000 times.
    thread_local QHash<QString, EntryText> seen;
    const QString borrowed = QString::fromRawData(spelling.constData(), spelling.size());
    if (const auto known = seen.constFind(borrowed); known != seen.cend()) {
        text_ = *known;
        return;
    }
    // Never let go of: what the program's windows write and what files bring.
    static QMutex mutex;
    static QHash<QString, EntryText> keys;
    {
        const QMutexLocker lock(&mutex);
        auto known = keys.constFind(borrowed);
        if (known == keys.cend())
            known = keys.insert(spelling.toString(), EntryText(spelling));
        text_ = *known;
    }
    seen.insert(spelling.toString(), text_);
}
