#include "mainwindow/win32/HostedChatScan.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "mainwindow/win32/ChatScanSite.h"

#include <utility>

namespace moxtrel::win32 {

HRESULT HostedChatScan::Create(
    ScopewellClassSource& source, HWND parent, const RECT& position, ChatScanEventSink::Handler handler)
{
    ComPtr<IUnknown> control;
    HRESULT hr = source.CreateChatScan(control);
    if (FAILED(hr))
        return hr;
    hr = control.As(object_, IID_IOleObject);
    if (FAILED(hr))
        return hr;

    // The control asks for its site first (OLEMISC_SETCLIENTSITEFIRST).
    const auto site = ComPtr<IOleClientSite>::Attach(ChatScanSite::Create(parent, position));
    if (!site)
        return E_OUTOFMEMORY;
    hr = object_->SetClientSite(site.get());
    if (FAILED(hr))
        return hr;
    ComPtr<IPersistStreamInit> persist;
    if (SUCCEEDED(control.As(persist, IID_IPersistStreamInit)))
        persist->InitNew(); // a fresh control with nothing to load; it cannot refuse

    ComPtr<IConnectionPointContainer> container;
    hr = control.As(container, IID_IConnectionPointContainer);
    if (SUCCEEDED(hr))
        hr = container->FindConnectionPoint(scopewell::kDiidChatScan, events_.put());
    if (FAILED(hr))
        return hr;
    const auto sink = ComPtr<IDispatch>::Attach(ChatScanEventSink::Create(std::move(handler)));
    if (!sink)
        return E_OUTOFMEMORY;
    hr = events_->Advise(sink.get(), &cookie_);
    if (FAILED(hr))
        return hr;

    RECT place = position;
    return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.get(), 0, parent, &place);
}

HRESULT HostedChatScan::WatchTick(scopewell::IChatScanTickWatcher* watcher)
{
    if (!object_)
        return E_UNEXPECTED;
    ComPtr<scopewell::IChatScanTickSource> source;
    HRESULT hr = object_.As(source, scopewell::kIidTickSource);
    if (SUCCEEDED(hr))
        hr = source->WatchTick(watcher);
    if (SUCCEEDED(hr))
        tickSource_ = std::move(source);
    return hr;
}

HostedChatScan::~HostedChatScan()
{
    // The watcher may end before the tick: it hears nothing more.
    if (tickSource_)
        tickSource_->WatchTick(nullptr);
    // Nothing is left to act on while ending: the answers are not looked at.
    if (events_ && cookie_ != 0)
        events_->Unadvise(cookie_);
    if (object_) {
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
    }
}

} // namespace moxtrel::win32
