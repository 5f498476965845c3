#pragma once

#include <windows.h>
#include <oaidl.h>

#include "platform/win32/com/RefCounted.h"

#include <functional>
#include <string>

namespace moxtrel::win32 {

// Receives one ChatScan control's events (its dispatch-only event interface) and hands
// the event's line, in the ANSI code page, to the window's handler for that control.
class ChatScanEventSink final : public com::RefCounted<IDispatch> {
public:
    using Handler = std::function<void(const std::string& chatLine)>;

    // A new sink with one reference, for the caller to adopt; null when out of memory.
    static ChatScanEventSink* Create(Handler handler);

    // IUnknown; the reference count is the base's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;

    // IDispatch: the event arrives by its dispatch id; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError) override;

private:
    explicit ChatScanEventSink(Handler handler);
    ~ChatScanEventSink() override = default;

    Handler handler_;
};

} // namespace moxtrel::win32
