#include "ChatScan/win32/ChatScanControl.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "ChatScan/win32/ScopewellResources.h"
#include "platform/win32/com/BstrText.h"
#include "platform/win32/com/ComModule.h"
#include "platform/win32/com/QueryInterfaceTable.h"
#include "platform/win32/com/SnapshotEnumerator.h"

#include <olectl.h>

#include <new>

// The ChatScan control's creation and life, its unknown, its dual interface and its events.

namespace moxtrel::scopewell {

using namespace moxtrel::win32;

namespace {

constexpr com::TypeLibIdentity kTypeLib{&kLibId, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid};

// The control has IUnknown as a base several times over, so a direct cast to it would be
// ambiguous. Going through a named interface also decides which vtable the caller gets.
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
    // A constructor has no result to return, so whether the tick could be set up is asked here,
    // before the caller gets any pointer.
    const HRESULT tick = control->tick_.Status();
    const HRESULT hr = SUCCEEDED(tick) ? control->QueryInterface(iid, out) : tick;
    // Gives up the reference from creation. After a successful query the caller's own keeps the
    // control alive; after a failure this was the last one and the control ends here.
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
    // Done in the body, before any member is destroyed, so the bitmap handed to the window still
    // exists while the window goes.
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
    // The argument only borrows the string that line owns. Clearing it with VariantClear would
    // free the string a second time.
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
    // The type library describes the methods of IChatScan, so the object passed on has to be that
    // interface's pointer and not another base of the control.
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
    // S_OK says that the text could be converted. The scanner returns nothing, so the host does
    // not learn here whether the command was typed.
    return S_OK;
}

HRESULT ChatScanControl::Say(BSTR* text)
{
    if (!text)
        return E_POINTER;
    const AnsiText message = com::AnsiFromBstr(*text);
    if (!message.exact)
        return E_INVALIDARG;
    // The scanner adds the command word: "hello" is typed as "say hello", and the echo it then
    // holds back is "]say hello".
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
    // This reference belongs to the caller, who releases it when done with the connection point.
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
    // The one kind answered is the default event interface, with the id events_ was built with. A
    // host can pass it to FindConnectionPoint without reading the type library.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = GUID_NULL;
        return E_INVALIDARG;
    }
    *guid = kDiidChatScan;
    return S_OK;
}

} // namespace moxtrel::scopewell
