/*
 * Keeps the event sinks of a connectable object and calls them. Advise stores a sink under a new
 * cookie, and Unadvise or UnadviseAll takes it out. Firing an event takes two steps: Sinks copies
 * the list, then InvokeSinks walks the copy. The list has no lock, so one thread at a time may use
 * it.
 */
#include "platform/win32/com/ConnectionPoint.h"

#include "platform/win32/com/QueryInterfaceTable.h"
#include "platform/win32/com/SnapshotEnumerator.h"

#include <olectl.h>

namespace moxtrel::win32::com {

ConnectionPoint::ConnectionPoint(IConnectionPointContainer& container, REFIID events)
    : container_(container)
    , events_(events)
{
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** out)
{
    // IUnknown asked for here is the point itself, not the container: the two are separate COM
    // identities.
    static const InterfaceEntry<ConnectionPoint> table[] = {
        {&IID_IConnectionPoint, [](ConnectionPoint* self) -> IUnknown* { return self; }},
    };
    return QueryInterfaceFromTable(this, table, iid, out);
}

ULONG ConnectionPoint::AddRef()
{
    // The point has no count of its own, so a reference to it keeps the whole container alive.
    return container_.AddRef();
}
ULONG ConnectionPoint::Release()
{
    return container_.Release();
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = events_;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out)
{
    if (!out)
        return E_POINTER;
    container_.AddRef();
    *out = &container_;
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    ComPtr<IDispatch> events;
    // The sink is asked for the event interface itself, so the stored pointer can be invoked later
    // without another query. A refusal leaves the cookie 0 and the list unchanged.
    if (FAILED(sink->QueryInterface(events_, events.put_void())) || !events)
        return CONNECT_E_CANNOTCONNECT;
    *cookie = nextCookie_++;
    // Cookies count up from 1: after cookie 1 is unadvised, the next sink still gets 2.
    connections_.push_back({*cookie, std::move(events)});
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->cookie == cookie) {
            // Released after the list is consistent again: the sink's Release may call back.
            ComPtr<IDispatch> sink = std::move(it->sink);
            connections_.erase(it);
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** out)
{
    if (!out)
        return E_POINTER;
    std::vector<CONNECTDATA> items;
    // The raw pointers take no reference here; connections_ still owns the sinks.
    for (const Connection& connection : connections_)
        items.push_back({connection.sink.get(), connection.cookie});
    return ConnectionEnumerator::Create(IID_IEnumConnections, this, std::move(items), 0, out);
}

std::vector<ComPtr<IDispatch>> ConnectionPoint::Sinks() const
{
    std::vector<ComPtr<IDispatch>> sinks;
    for (const Connection& connection : connections_)
        sinks.push_back(connection.sink);
    return sinks;
}

void ConnectionPoint::UnadviseAll()
{
    // Swapped out first, so that a sink calling back from its Release finds the list already
    // empty.
    std::vector<Connection> dropped;
    dropped.swap(connections_);
}

void InvokeSinks(const std::vector<ComPtr<IDispatch>>& sinks, DISPID member, VARIANTARG* arguments, UINT count)
{
    for (const ComPtr<IDispatch>& sink : sinks) {
        // All sinks share one argument array, so what one writes through a by-reference argument
        // is seen by the next.
        DISPPARAMS params{arguments, nullptr, count, 0};
        // An event has no result, and a failing sink must not keep the others from theirs.
        sink->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    }
}

} // namespace moxtrel::win32::com
