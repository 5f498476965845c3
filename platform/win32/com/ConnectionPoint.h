#pragma once

#include "platform/win32/ScopedWin.h"

#include <ocidl.h>

#include <vector>

namespace moxtrel::win32::com {

// One outgoing (dispatch) interface of a connectable object. It lives inside its
// container and shares the container's reference count.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, REFIID events);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
    // The sink must answer the outgoing interface's id.
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

    const IID& Events() const { return events_; }

    // The sinks as they stand, each with a reference of its own: an event goes to this
    // copy, so that a sink may unadvise itself or others while it is being called.
    std::vector<ComPtr<IDispatch>> Sinks() const;
    void UnadviseAll();

private:
    struct Connection {
        DWORD cookie;
        ComPtr<IDispatch> sink;
    };

    IConnectionPointContainer& container_;
    IID events_;
    std::vector<Connection> connections_;
    DWORD nextCookie_ = 1;
};

// Calls one member of every sink with the arguments given (last argument first, as
// DISPPARAMS orders them). What a sink answers is not looked at.
void InvokeSinks(const std::vector<ComPtr<IDispatch>>& sinks, DISPID member, VARIANTARG* arguments, UINT count);

} // namespace moxtrel::win32::com
