// The demo's dialog: fills the country picker through the library, shows
// what the library answers for the selected country and follows the
// selection as the user changes it.
#ifndef VEXMOR_DEMO_HOST_DEMO_DIALOG_H
#define VEXMOR_DEMO_HOST_DEMO_DIALOG_H

#include <windows.h>

#include <string>

#include "options.h"
#include "vexmor_library.h"

namespace vexmor::demo {

class DemoDialog {
public:
    DemoDialog(const VexmorLibrary& library, const Options& options, std::string profilePath);

    // The program's exit status for each way the dialog can end.
    static constexpr int kClosed = 0;
    static constexpr int kCannotShow = 1;
    static constexpr int kDumpFailed = 3;

    // Shows the dialog until the user (or --exit-after) closes it and answers
    // how it ended; for anything but kClosed `error` says why.
    int Run(HINSTANCE instance, std::string& error);

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void ShowSelectedCountry();
    void ShowRecord(const InternationalData& record);
    void ClearContacts();
    void SetText(int control, const std::string& text) const;
    std::string Text(int control) const;
    std::string DumpText() const;
    bool WriteDump() const;

    const VexmorLibrary& library_;
    const Options& options_;
    const std::string profilePath_;
    HWND dialog_ = nullptr;
};

}  // namespace vexmor::demo

#endif
