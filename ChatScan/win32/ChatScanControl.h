#pragma once

#include "ChatScan/ChatScanner.h"
#include "ChatScan/win32/ChatScanInterface.h"
#include "ChatScan/win32/ChatScanTickSource.h"
#include "ChatScan/win32/ChatScanWindow.h"
#include "ChatScan/win32/ExtentForwarders.h"
#include "ChatScan/win32/SharedPollTick.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/com/ConnectionPoint.h"
#include "platform/win32/com/DispatchTypeInfo.h"
#include "platform/win32/com/RefCounted.h"

#include <ocidl.h>
#include <oleidl.h>

#include <vector>

namespace moxtrel::scopewell {

// The ChatScan control: a ChatScanner on the real desktop, handed each new console line
// from creation on by the one tick its thread's controls share, shown at its one fixed size,
// raising __ChatScan::ChatScan to every advised sink. One object with one reference count behind
// all of its interfaces, its code in a file for each group of them: ChatScanControl.cpp (the
// unknown, the dual interface and the events), ChatScanControlOleObject.cpp (the OLE object
// and in-place activation), ChatScanControlViewPersistence.cpp (the view, the persistence and
// IOleControl).
class ChatScanControl final
    : public win32::com::RefCounted<IChatScan, IConnectionPointContainer, IProvideClassInfo2, OleObjectExtentForwarder,
          IOleInPlaceObject, IOleControl, ViewObjectExtentForwarder, IPersistStreamInit, IChatScanTickSource>,
      private PollMember {
public:
    // The class factory's create function.
    static HRESULT Create(REFIID iid, void** out);

    // IUnknown; the reference count is the base's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError) override;
    // _ChatScan
    HRESULT STDMETHODCALLTYPE Send(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE Say(BSTR* text) override;

    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

    // IProvideClassInfo2
    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** out) override;
    HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override;

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR app, LPCOLESTR object) override;
    HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, BOOL creation, DWORD reserved) override;
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** data) override;
    HRESULT STDMETHODCALLTYPE DoVerb(
        LONG verb, LPMSG message, IOleClientSite* activeSite, LONG index, HWND parent, LPCRECT position) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT STDMETHODCALLTYPE Update() override;
    HRESULT STDMETHODCALLTYPE IsUpToDate() override;
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override;
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* name) override;
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
    HRESULT GetObjectExtent(DWORD aspect, SIZEL* size) override; // IOleObject::GetExtent
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advise) override;
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override;

    // IOleWindow, IOleInPlaceObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE UIDeactivate() override;
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;

    // IOleControl
    HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
    HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* message) override;
    HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
    HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL freeze) override;

    // IViewObject, IViewObject2
    HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device, HDC targetDevice,
        HDC dc, LPCRECTL bounds, LPCRECTL metafileBounds, BOOL(STDMETHODCALLTYPE* keepGoing)(ULONG_PTR),
        ULONG_PTR keepGoingArgument) override;
    HRESULT STDMETHODCALLTYPE GetColorSet(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
        HDC targetDevice, LOGPALETTE** colours) override;
    HRESULT STDMETHODCALLTYPE Freeze(DWORD aspect, LONG index, void* aspectInfo, DWORD* freeze) override;
    HRESULT STDMETHODCALLTYPE Unfreeze(DWORD freeze) override;
    HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    // IViewObject2::GetExtent
    HRESULT GetViewExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, LPSIZEL size) override;

    // IPersist, IPersistStreamInit: the control has nothing to keep.
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
    HRESULT STDMETHODCALLTYPE IsDirty() override;
    HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override;
    HRESULT STDMETHODCALLTYPE Save(LPSTREAM stream, BOOL clearDirty) override;
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
    HRESULT STDMETHODCALLTYPE InitNew() override;

    // IChatScanTickSource
    HRESULT STDMETHODCALLTYPE WatchTick(IChatScanTickWatcher* watcher) override;

    // How a host sees the control (OLEMISC_*), also written to the registry.
    static constexpr DWORD kMiscStatus = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT |
                                         OLEMISC_CANTLINKINSIDE | OLEMISC_NOUIACTIVATE;

private:
    ChatScanControl();
    ~ChatScanControl() override;

    // PollMember
    void OnLine(const std::string& line) override;
    void RaiseChatScan(const std::string& chatLine);

    HRESULT ActivateInPlace(IOleClientSite* activeSite);
    // The control's fixed size in the screen's pixels, placed at the rectangle's corner.
    static RECT FixedRectAt(const RECT& position);
    void KeepFixedSize(const RECT& asked);

    win32::Win32Desktop desktop_;
    ChatScanner scanner_;
    win32::com::ConnectionPoint events_;
    win32::com::DispatchTypeInfo dispatch_;
    win32::ScopedGdiObject<HBITMAP> image_;

    win32::ComPtr<IOleClientSite> site_;
    win32::ComPtr<IOleAdviseHolder> adviseHolder_;
    win32::ComPtr<IAdviseSink> viewSink_;
    DWORD viewAspects_ = 0;
    DWORD viewFlags_ = 0;
    std::vector<DWORD> freezes_; // the cookies IViewObject::Freeze handed out and not yet unfrozen
    DWORD nextFreeze_ = 1;
    win32::ComPtr<IOleInPlaceSite> inPlaceSite_;
    ChatScanWindow window_;
    bool keepingSize_ = false;

    PollTickMembership tick_; // last: it is handed lines once everything else is in place
};

} // namespace moxtrel::scopewell
