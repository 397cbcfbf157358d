#include <windows.h>

#include <cstdlib>
#include <utility>

#include "support/last_error.h"

namespace vexmor::test {

std::uint32_t ReadLastError() {
    return GetLastError();
}

void SpoilLastError() {
    SetLastError(ERROR_NOT_SAME_DEVICE);
}

const ReasonCodes& ExpectedCodes() {
    // 336: ERROR_DIRECTORY_NOT_SUPPORTED, which MinGW-w64's headers lack.
    static const ReasonCodes kCodes{ERROR_SUCCESS,           ERROR_FILE_NOT_FOUND,    ERROR_ACCESS_DENIED,    336,
                                    ERROR_SHARING_VIOLATION, ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_PARAMETER};
    return kCodes;
}

UnreadableProfile::UnreadableProfile(std::string path) : path_(std::move(path)) {
    handle_ = CreateFileA(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) std::abort();
    static const char kText[] = "[SalesInformation]\r\nTaxRates=hidden\r\n";
    DWORD written = 0;
    if (!WriteFile(handle_, kText, sizeof kText - 1, &written, nullptr)) std::abort();
}

UnreadableProfile::~UnreadableProfile() {
    CloseHandle(handle_);
}

}  // namespace vexmor::test
