/*
 * Implements COM enumerators for connection points and connections as one template over a private
 * vector of items. Create passes the vector to the constructor, which takes a reference on every
 * item, and the destructor gives them back. Next, Skip and Reset move one position within that
 * vector, and Clone hands a copy of the vector and the current position to Create.
 */
#pragma once

#include "platform/win32/ScopedWin.h"
#include "platform/win32/com/QueryInterfaceTable.h"
#include "platform/win32/com/RefCounted.h"

#include <ocidl.h>

#include <new>
#include <vector>

namespace moxtrel::win32::com {

// How an enumerated item holds and hands out its reference.
struct ConnectionPointItem {
    static void AddRef(IConnectionPoint* item) { item->AddRef(); }
    static void Release(IConnectionPoint* item) { item->Release(); }
};
struct ConnectionDataItem {
    // CONNECTDATA is a plain struct, so its pUnk is counted by hand and must not be null.
    static void AddRef(const CONNECTDATA& item) { item.pUnk->AddRef(); }
    static void Release(const CONNECTDATA& item) { item.pUnk->Release(); }
};

// An IEnumXxx over a copy of the items taken when it was made, so that it does not
// change under its user. It keeps the object it enumerates alive.
template <typename EnumInterface, typename Item, typename ItemTraits>
class SnapshotEnumerator final : public RefCounted<EnumInterface> {
public:
    // The position must not exceed the number of items, since Skip subtracts it from the size
    // without a sign.
    static HRESULT Create(
        REFIID iid, IUnknown* owner, std::vector<Item> items, std::size_t position, EnumInterface** out)
    {
        *out = new (std::nothrow) SnapshotEnumerator(iid, owner, std::move(items), position);
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        // The enumerated interface is the one this enumerator was made for.
        const InterfaceEntry<SnapshotEnumerator> table[] = {
            {&iid_, [](SnapshotEnumerator* self) -> IUnknown* { return static_cast<EnumInterface*>(self); }},
        };
        return QueryInterfaceFromTable(this, table, iid, out);
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, Item* items, ULONG* fetched) override
    {
        // A caller may leave out fetched only when asking for exactly one item.
        if (!items || (wanted != 1 && !fetched))
            return E_POINTER;
        ULONG given = 0;
        for (; given < wanted && position_ < items_.size(); ++given, ++position_) {
            items[given] = items_[position_];
            // This reference belongs to the caller, who releases it apart from the enumerator's
            // own.
            ItemTraits::AddRef(items[given]);
        }
        if (fetched)
            *fetched = given;
        return given == wanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        const std::size_t left = items_.size() - position_;
        // Clamped to the end: with two items left, skipping five moves by two and returns S_FALSE.
        position_ += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(EnumInterface** out) override
    {
        if (!out)
            return E_POINTER;
        // The clone takes its own references on the copied items, so either enumerator may be
        // destroyed first.
        return Create(iid_, owner_.get(), items_, position_, out);
    }

private:
    SnapshotEnumerator(REFIID iid, IUnknown* owner, std::vector<Item> items, std::size_t position)
        : iid_(iid)
        , owner_(owner)
        , items_(std::move(items))
        , position_(position)
    {
        for (const Item& item : items_)
            ItemTraits::AddRef(item);
    }
    ~SnapshotEnumerator() override
    {
        // Runs before the members are destroyed, so owner_ is still held while the items are
        // released.
        for (const Item& item : items_)
            ItemTraits::Release(item);
    }

    IID iid_;
    ComPtr<IUnknown> owner_;
    std::vector<Item> items_;
    std::size_t position_;
};

using ConnectionPointEnumerator = SnapshotEnumerator<IEnumConnectionPoints, IConnectionPoint*, ConnectionPointItem>;
using ConnectionEnumerator = SnapshotEnumerator<IEnumConnections, CONNECTDATA, ConnectionDataItem>;

} // namespace moxtrel::win32::com
