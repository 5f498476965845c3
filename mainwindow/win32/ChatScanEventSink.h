#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <string>

namespace moxtrel::win32 {

// Receives one ChatScan control's events (its dispatch-only event interface) and hands
// the event's line, in the ANSI code page, to the window's handler for that control.
class ChatScanEventSink final : public IDispatch {
public:
    using Handler = std::function<void(const std::string& chatLine)>;

    // A new sink with one reference, for the caller to adopt.
    static ChatScanEventSink* Create(Handler handler);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: the event arrives by its dispatch id; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

private:
    explicit ChatScanEventSink(Handler handler);
    ~ChatScanEventSink() = default;

    LONG refs_ = 1;
    Handler handler_;
};

} // namespace moxtrel::win32
