// The platform's words for an error as the start-up failure box shows them: the inserts
// of the system's text are filled with the file the error is about, or left out, never
// shown as "%1".

#include "platform/win32/ErrorText.h"

#include <gtest/gtest.h>

namespace moxtrel::win32 {
namespace {

struct ErrorCase {
    HRESULT error;
    const wchar_t* subject;
    bool named; // the system's text has an insert for the subject
};

class ErrorTextTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTextTest, InsertsAreFilledOrLeftOut)
{
    const std::wstring text = PlatformErrorText(GetParam().error, GetParam().subject);
    EXPECT_EQ(text.find(L'%'), std::wstring::npos) << text;
    EXPECT_EQ(text.find(GetParam().subject) != std::wstring::npos, GetParam().named) << text;
    EXPECT_NE(text.find(L"0x"), std::wstring::npos) << text; // and the number, always
}

INSTANTIATE_TEST_SUITE_P(SystemTexts, ErrorTextTest,
    ::testing::Values(ErrorCase{HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT), L"C:\\Moxtrel\\Scopewell.dll", true},
        ErrorCase{HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT), L"", true},
        ErrorCase{HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), L"C:\\Moxtrel\\Scopewell.dll", false},
        ErrorCase{REGDB_E_CLASSNOTREG, L"C:\\Moxtrel\\Scopewell.dll", false}));

} // namespace
} // namespace moxtrel::win32
