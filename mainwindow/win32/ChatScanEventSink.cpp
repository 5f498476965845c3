/*
 * Implements the COM sink through which a ChatScan control reports its lines. QueryInterface
 * answers for IDispatch and for the event interface with the same pointer, since a dispatch-only
 * interface adds no methods of its own. Events come in through Invoke, which checks the id and the
 * argument, converts the text and calls the handler. The type information methods offer nothing,
 * so a caller has to know the dispatch id beforehand.
 */
#include "mainwindow/win32/ChatScanEventSink.h"

#include "ChatScan/win32/ScopewellIds.h"
#include "platform/win32/com/BstrText.h"
#include "platform/win32/com/QueryInterfaceTable.h"

#include <new>
#include <utility>

namespace moxtrel::win32 {

namespace {

using com::InterfaceEntry;
using win32::ComPtr;

IUnknown* AsDispatch(ChatScanEventSink* sink)
{
    return sink;
}

const InterfaceEntry<ChatScanEventSink> kInterfaces[] = {
    {&IID_IDispatch, AsDispatch},
    {&scopewell::kDiidChatScan, AsDispatch},
};

// The event's one string argument, passed by value or, from some callers, by reference.
bool ChatLineArgument(const DISPPARAMS& params, BSTR& line)
{
    if (params.cArgs != 1 || !params.rgvarg)
        return false;
    const VARIANT& argument = params.rgvarg[0];
    if (V_VT(&argument) == VT_BSTR) {
        // Only the pointer is taken, in this form and the by-reference one; the string stays the
        // caller's, so nothing here frees it.
        line = V_BSTR(&argument);
        return true;
    }
    if (V_VT(&argument) == (VT_BSTR | VT_BYREF) && V_BSTRREF(&argument)) {
        line = *V_BSTRREF(&argument);
        return true;
    }
    return false;
}

} // namespace

ChatScanEventSink* ChatScanEventSink::Create(Handler handler)
{
    return new (std::nothrow) ChatScanEventSink(std::move(handler));
}

ChatScanEventSink::ChatScanEventSink(Handler handler)
    : handler_(std::move(handler))
{
}

HRESULT ChatScanEventSink::QueryInterface(REFIID iid, void** out)
{
    return com::QueryInterfaceFromTable(this, kInterfaces, iid, out);
}

HRESULT ChatScanEventSink::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ChatScanEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** out)
{
    if (out)
        *out = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT ChatScanEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return DISP_E_UNKNOWNNAME;
}

HRESULT ChatScanEventSink::Invoke(
    DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT* argumentError)
{
    // Done before the checks, so the caller gets an empty VARIANT on the failing paths too; the
    // event itself returns no value.
    if (result)
        VariantInit(result);
    if (id != scopewell::kDispIdChatScanEvent)
        return DISP_E_MEMBERNOTFOUND;
    BSTR line = nullptr;
    if (!params || !ChatLineArgument(*params, line)) {
        // The single expected argument has index 0, which is reported for a wrong argument count
        // as well as for a wrong type.
        if (argumentError)
            *argumentError = 0;
        return DISP_E_TYPEMISMATCH;
    }
    // The handler may pause and let other events run; this sink stays alive meanwhile.
    const ComPtr<IDispatch> keepAlive(this);
    // Runs synchronously: the control's call returns only after the handler does. A null BSTR,
    // which by COM convention means an empty string, goes to the conversion as it is.
    handler_(com::AnsiFromBstr(line).bytes);
    return S_OK;
}

} // namespace moxtrel::win32
