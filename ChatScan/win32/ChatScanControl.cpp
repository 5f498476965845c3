#include "ChatScan/win32/ChatScanControl.h"

#include "ChatScan/ChatScanLayout.h"
#include "ChatScan/win32/ChatScanPainter.h"
#include "ChatScan/win32/ScopewellIds.h"
#include "ChatScan/win32/ScopewellResources.h"
#include "platform/win32/com/BstrText.h"
#include "platform/win32/com/ComModule.h"
#include "platform/win32/com/QueryInterfaceTable.h"
#include "platform/win32/com/SnapshotEnumerator.h"

#include <olectl.h>

#include <algorithm>
#include <iterator>
#include <new>

namespace moxtrel::scopewell {

using namespace moxtrel::win32;
namespace layout = moxtrel::ChatScanLayout;

namespace {

constexpr com::TypeLibIdentity kTypeLib{&kLibId, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid};

constexpr int kWidthTwips = layout::kFixedWidth;
constexpr int kHeightTwips = layout::kFixedHeight;
constexpr int kTwipsPerInch = 1440;
constexpr int kHimetricPerInch = 2540;

SIZEL FixedExtentHimetric()
{
    return {
        MulDiv(kWidthTwips, kHimetricPerInch, kTwipsPerInch), MulDiv(kHeightTwips, kHimetricPerInch, kTwipsPerInch)};
}

SIZE FixedSizePixels()
{
    ScopedWindowDc screen(nullptr);
    return {MulDiv(kWidthTwips, GetDeviceCaps(screen.get(), LOGPIXELSX), kTwipsPerInch),
        MulDiv(kHeightTwips, GetDeviceCaps(screen.get(), LOGPIXELSY), kTwipsPerInch)};
}

template <typename Interface>
IUnknown* As(ChatScanControl* control)
{
    return static_cast<Interface*>(control);
}

} // namespace

HRESULT ChatScanControl::Create(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    ChatScanControl* control = new (std::nothrow) ChatScanControl();
    if (!control)
        return E_OUTOFMEMORY;
    const HRESULT tick = control->tick_.Status();
    const HRESULT hr = SUCCEEDED(tick) ? control->QueryInterface(iid, out) : tick;
    control->Release();
    return hr;
}

ChatScanControl::ChatScanControl()
    : scanner_(desktop_)
    , events_(*this, kDiidChatScan)
    , dispatch_(kTypeLib, kIidChatScan)
    , image_(static_cast<HBITMAP>(
          LoadImageA(com::ThisModule(), MAKEINTRESOURCEA(IDB_ICON), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)))
    , window_(image_.get())
    , tick_(*this)
{
    scanner_.SetChatScanHandler([this](const std::string& chatLine) { RaiseChatScan(chatLine); });
    // The advise holder is ole32's own; without one, IOleObject::Advise says so.
    CreateOleAdviseHolder(adviseHolder_.put());
}

// The module hears of the end from the base, once the members are gone too.
ChatScanControl::~ChatScanControl()
{
    window_.Destroy();
}

// ---- IUnknown

HRESULT ChatScanControl::QueryInterface(REFIID iid, void** out)
{
    static const com::InterfaceEntry<ChatScanControl> table[] = {
        {&kIidChatScan, As<IChatScan>},
        {&IID_IDispatch, As<IChatScan>},
        {&IID_IConnectionPointContainer, As<IConnectionPointContainer>},
        {&IID_IProvideClassInfo, As<IProvideClassInfo2>},
        {&IID_IProvideClassInfo2, As<IProvideClassInfo2>},
        {&IID_IOleObject, As<IOleObject>},
        {&IID_IOleWindow, As<IOleInPlaceObject>},
        {&IID_IOleInPlaceObject, As<IOleInPlaceObject>},
        {&IID_IOleControl, As<IOleControl>},
        {&IID_IViewObject, As<IViewObject2>},
        {&IID_IViewObject2, As<IViewObject2>},
        {&IID_IPersist, As<IPersistStreamInit>},
        {&IID_IPersistStreamInit, As<IPersistStreamInit>},
        {&kIidTickSource, As<IChatScanTickSource>},
    };
    return com::QueryInterfaceFromTable(this, table, iid, out);
}

// ---- the poll and the event

HRESULT ChatScanControl::WatchTick(IChatScanTickWatcher* watcher)
{
    return tick_.Watch(watcher);
}

void ChatScanControl::OnLine(const std::string& line)
{
    // A sink may let go of the control during the event; it ends after the event instead.
    const ComPtr<IChatScan> keepAlive(this);
    scanner_.OnLine(line);
}

void ChatScanControl::RaiseChatScan(const std::string& chatLine)
{
    ScopedBstr line = com::BstrFromAnsi(chatLine);
    VARIANTARG argument;
    VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = line.get();
    com::InvokeSinks(events_.Sinks(), kDispIdChatScanEvent, &argument, 1);
}

// ---- IDispatch, _ChatScan

HRESULT ChatScanControl::GetTypeInfoCount(UINT* count)
{
    return dispatch_.GetTypeInfoCount(count);
}

HRESULT ChatScanControl::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** out)
{
    return dispatch_.GetTypeInfo(index, lcid, out);
}

HRESULT ChatScanControl::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    return dispatch_.GetIDsOfNames(iid, names, count, lcid, ids);
}

HRESULT ChatScanControl::Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
    EXCEPINFO* exception, UINT* argumentError)
{
    return dispatch_.Invoke(
        static_cast<IChatScan*>(this), id, iid, lcid, flags, params, result, exception, argumentError);
}

// A command that would reach the game with a character replaced (one the ANSI code page
// has no byte for) is not typed at all.
HRESULT ChatScanControl::Send(BSTR* text)
{
    if (!text)
        return E_POINTER;
    const AnsiText command = com::AnsiFromBstr(*text);
    if (!command.exact)
        return E_INVALIDARG;
    scanner_.Send(command.bytes);
    return S_OK;
}

HRESULT ChatScanControl::Say(BSTR* text)
{
    if (!text)
        return E_POINTER;
    const AnsiText message = com::AnsiFromBstr(*text);
    if (!message.exact)
        return E_INVALIDARG;
    scanner_.Say(message.bytes);
    return S_OK;
}

// ---- IConnectionPointContainer

HRESULT ChatScanControl::EnumConnectionPoints(IEnumConnectionPoints** out)
{
    if (!out)
        return E_POINTER;
    return com::ConnectionPointEnumerator::Create(
        IID_IEnumConnectionPoints, static_cast<IChatScan*>(this), {&events_}, 0, out);
}

HRESULT ChatScanControl::FindConnectionPoint(REFIID iid, IConnectionPoint** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(iid, events_.Events()))
        return CONNECT_E_NOCONNECTION;
    events_.AddRef();
    *out = &events_;
    return S_OK;
}

// ---- IProvideClassInfo2

HRESULT ChatScanControl::GetClassInfo(ITypeInfo** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return com::LoadServerTypeInfo(kTypeLib, kClsidChatScan, out);
}

HRESULT ChatScanControl::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = GUID_NULL;
        return E_INVALIDARG;
    }
    *guid = kDiidChatScan;
    return S_OK;
}

// ---- IOleObject

HRESULT ChatScanControl::SetClientSite(IOleClientSite* site)
{
    site_ = ComPtr<IOleClientSite>(site);
    return S_OK;
}

HRESULT ChatScanControl::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = ComPtr<IOleClientSite>(site_).detach();
    return S_OK;
}

HRESULT ChatScanControl::SetHostNames(LPCOLESTR, LPCOLESTR)
{
    return S_OK;
}

HRESULT ChatScanControl::Close(DWORD)
{
    InPlaceDeactivate();
    if (adviseHolder_)
        adviseHolder_->SendOnClose();
    return S_OK;
}

HRESULT ChatScanControl::SetMoniker(DWORD, IMoniker*)
{
    return S_OK;
}

HRESULT ChatScanControl::GetMoniker(DWORD assign, DWORD which, IMoniker** moniker)
{
    if (!moniker)
        return E_POINTER;
    *moniker = nullptr;
    return site_ ? site_->GetMoniker(assign, which, moniker) : E_UNEXPECTED;
}

// Neither data transfer applies to a control that has no data.
HRESULT ChatScanControl::InitFromData(IDataObject*, BOOL, DWORD)
{
    return S_FALSE;
}

HRESULT ChatScanControl::GetClipboardData(DWORD, IDataObject** data)
{
    if (data)
        *data = nullptr;
    return OLE_E_NOTRUNNING;
}

HRESULT ChatScanControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND, LPCRECT)
{
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: // no user interface of its own to activate (OLEMISC_NOUIACTIVATE)
        return ActivateInPlace(activeSite);
    case OLEIVERB_HIDE:
        if (window_.get())
            ShowWindow(window_.get(), SW_HIDE);
        return S_OK;
    case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
    default:
        if (verb > 0) {
            // Unknown positive verbs run the primary one, as OLE asks.
            const HRESULT hr = ActivateInPlace(activeSite);
            return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
        }
        return E_NOTIMPL; // an unknown negative verb, or one the control does not offer (open, properties)
    }
}

HRESULT ChatScanControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT ChatScanControl::Update()
{
    return S_OK;
}
HRESULT ChatScanControl::IsUpToDate()
{
    return S_OK;
}

HRESULT ChatScanControl::GetUserClassID(CLSID* clsid)
{
    return GetClassID(clsid);
}

// Registered, the caller reads the name from the registry itself; loaded from its file
// without registration, the control names itself.
HRESULT ChatScanControl::GetUserType(DWORD form, LPOLESTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    LPOLESTR registered = nullptr;
    if (SUCCEEDED(OleRegGetUserType(kClsidChatScan, form, &registered))) {
        CoTaskMemFree(registered);
        return OLE_S_USEREG;
    }
    constexpr wchar_t kName[] = L"" SCOPEWELL_USER_TYPE;
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof kName));
    if (!*name)
        return E_OUTOFMEMORY;
    std::copy(std::begin(kName), std::end(kName), *name);
    return S_OK;
}

// The size is fixed: the host is told no, and GetObjectExtent keeps giving the one size.
HRESULT ChatScanControl::SetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    return aspect == DVASPECT_CONTENT ? E_FAIL : DV_E_DVASPECT;
}

HRESULT ChatScanControl::GetObjectExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = FixedExtentHimetric();
    return S_OK;
}

HRESULT ChatScanControl::Advise(IAdviseSink* sink, DWORD* connection)
{
    if (!adviseHolder_)
        return E_OUTOFMEMORY;
    return adviseHolder_->Advise(sink, connection);
}

HRESULT ChatScanControl::Unadvise(DWORD connection)
{
    if (!adviseHolder_)
        return OLE_E_NOCONNECTION;
    return adviseHolder_->Unadvise(connection);
}

HRESULT ChatScanControl::EnumAdvise(IEnumSTATDATA** advise)
{
    if (!advise)
        return E_POINTER;
    *advise = nullptr;
    return adviseHolder_ ? adviseHolder_->EnumAdvise(advise) : E_OUTOFMEMORY;
}

HRESULT ChatScanControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = kMiscStatus;
    return S_OK;
}

HRESULT ChatScanControl::SetColorScheme(LOGPALETTE*)
{
    return S_OK;
}

// ---- in-place activation

RECT ChatScanControl::FixedRectAt(const RECT& position)
{
    const SIZE size = FixedSizePixels();
    return {position.left, position.top, position.left + size.cx, position.top + size.cy};
}

HRESULT ChatScanControl::ActivateInPlace(IOleClientSite* activeSite)
{
    if (!inPlaceSite_) {
        IOleClientSite* site = site_ ? site_.get() : activeSite;
        if (!site)
            return E_UNEXPECTED;
        ComPtr<IOleInPlaceSite> inPlaceSite;
        if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, inPlaceSite.put_void())))
            return OLEOBJ_S_CANNOT_DOVERB_NOW;
        if (inPlaceSite->CanInPlaceActivate() != S_OK)
            return OLEOBJ_S_CANNOT_DOVERB_NOW;
        inPlaceSite->OnInPlaceActivate();
        inPlaceSite_ = std::move(inPlaceSite);
    }
    if (!window_.get()) {
        HWND parent = nullptr;
        ComPtr<IOleInPlaceFrame> frame;
        ComPtr<IOleInPlaceUIWindow> document;
        RECT position{};
        RECT clip{};
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        HRESULT hr = inPlaceSite_->GetWindow(&parent);
        if (SUCCEEDED(hr))
            hr = inPlaceSite_->GetWindowContext(frame.put(), document.put(), &position, &clip, &frameInfo);
        if (FAILED(hr) || !window_.Create(parent, FixedRectAt(position))) {
            InPlaceDeactivate();
            return FAILED(hr) ? hr : E_OUTOFMEMORY;
        }
        KeepFixedSize(position);
    }
    ShowWindow(window_.get(), SW_SHOWNA);
    return S_OK;
}

void ChatScanControl::KeepFixedSize(const RECT& asked)
{
    const RECT fixed = FixedRectAt(asked);
    if (EqualRect(&fixed, &asked) || keepingSize_ || !inPlaceSite_)
        return;
    // The host's answer may be another SetObjectRects; it meets the same size again.
    keepingSize_ = true;
    inPlaceSite_->OnPosRectChange(&fixed);
    keepingSize_ = false;
}

HRESULT ChatScanControl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = window_.get();
    return *window ? S_OK : E_FAIL;
}

HRESULT ChatScanControl::ContextSensitiveHelp(BOOL)
{
    return S_OK;
}

HRESULT ChatScanControl::InPlaceDeactivate()
{
    window_.Destroy();
    if (ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_))
        site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT ChatScanControl::UIDeactivate()
{
    return S_OK;
}

HRESULT ChatScanControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    if (window_.get()) {
        const RECT fixed = FixedRectAt(*position);
        SetWindowPos(window_.get(), nullptr, fixed.left, fixed.top, fixed.right - fixed.left, fixed.bottom - fixed.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    KeepFixedSize(*position);
    return S_OK;
}

HRESULT ChatScanControl::ReactivateAndUndo()
{
    return INPLACE_E_NOTUNDOABLE;
}

// ---- IOleControl: no mnemonics and no ambient properties. A freeze is accepted but holds
// nothing back: the poll still raises each line it reads while the host has events frozen.

HRESULT ChatScanControl::GetControlInfo(CONTROLINFO* info)
{
    if (!info)
        return E_POINTER;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

HRESULT ChatScanControl::OnMnemonic(MSG*)
{
    return S_OK;
}
HRESULT ChatScanControl::OnAmbientPropertyChange(DISPID)
{
    return S_OK;
}
HRESULT ChatScanControl::FreezeEvents(BOOL)
{
    return S_OK;
}

// ---- IViewObject2

HRESULT ChatScanControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!dc)
        return E_INVALIDARG;
    RECT area{};
    if (bounds)
        area = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    else if (!window_.get() || !GetClientRect(window_.get(), &area))
        return E_INVALIDARG;
    PaintChatScan(dc, area, image_.get());
    return S_OK;
}

HRESULT ChatScanControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours)
{
    if (!colours)
        return E_POINTER;
    *colours = nullptr;
    return S_FALSE; // no palette of its own
}

// The picture never changes, so a frozen view is simply the view; the cookies are real
// all the same, so that a host's Unfreeze is checked.
HRESULT ChatScanControl::Freeze(DWORD aspect, LONG, void*, DWORD* freeze)
{
    if (!freeze)
        return E_POINTER;
    *freeze = 0;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *freeze = nextFreeze_++;
    freezes_.push_back(*freeze);
    return S_OK;
}

HRESULT ChatScanControl::Unfreeze(DWORD freeze)
{
    const auto found = std::find(freezes_.begin(), freezes_.end(), freeze);
    if (found == freezes_.end())
        return OLE_E_NOCONNECTION;
    freezes_.erase(found);
    return S_OK;
}

HRESULT ChatScanControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    viewAspects_ = aspects;
    viewFlags_ = flags;
    viewSink_ = ComPtr<IAdviseSink>(sink);
    return S_OK;
}

HRESULT ChatScanControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    if (aspects)
        *aspects = viewAspects_;
    if (flags)
        *flags = viewFlags_;
    if (sink)
        *sink = ComPtr<IAdviseSink>(viewSink_).detach();
    return S_OK;
}

HRESULT ChatScanControl::GetViewExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size)
{
    return GetObjectExtent(aspect, size);
}

// ---- IPersistStreamInit

HRESULT ChatScanControl::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = kClsidChatScan;
    return S_OK;
}

HRESULT ChatScanControl::IsDirty()
{
    return S_FALSE;
}
HRESULT ChatScanControl::Load(LPSTREAM)
{
    return S_OK;
}
HRESULT ChatScanControl::Save(LPSTREAM, BOOL)
{
    return S_OK;
}

HRESULT ChatScanControl::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    size->QuadPart = 0;
    return S_OK;
}

HRESULT ChatScanControl::InitNew()
{
    return S_OK;
}

} // namespace moxtrel::scopewell
