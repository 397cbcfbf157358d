#include "demo_dialog.h"

#include <fstream>
#include <utility>

#include "contact_text.h"
#include "resource.h"

namespace vexmor::demo {
namespace {

// Posted after each change of the view, so that it is drawn before the dump
// says it is there (a test takes its screenshot once the dump appears).
constexpr UINT kViewChanged = WM_APP + 1;
constexpr UINT_PTR kExitTimer = 1;

struct Service {
    const char* name;
    int controls;  // IDC_REGISTRATION or IDC_INSTANT_SALES
    ContactInfo InternationalData::*contacts;
    const char* department;  // stands in for "@Department@" in addresses
};

constexpr Service kServices[] = {
    {"Registration", IDC_REGISTRATION, &InternationalData::Registration, "Customer Registration"},
    {"InstantSales", IDC_INSTANT_SALES, &InternationalData::InstantSales, "Instant Sales"},
};

struct NumberRow {
    const char* name;
    NumberInfo ContactInfo::*number;
};

constexpr NumberRow kNumberRows[] = {
    {"Modem", &ContactInfo::Modem},
    {"Phone", &ContactInfo::Phone},
    {"Fax", &ContactInfo::Fax},
    {"Help", &ContactInfo::Help},
};

constexpr int kNumberColumns[] = {IDC_NUMBER_OFFSET, IDC_TOLL_FREE_OFFSET, IDC_SERVED_OFFSET, IDC_OFFICE_OFFSET};

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The dump puts each control on one line: the address's lines are joined.
std::string OneLine(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " / ");
    return text;
}

}  // namespace

DemoDialog::DemoDialog(const VexmorLibrary& library, const Options& options, std::string profilePath)
    : library_(library), options_(options), profilePath_(std::move(profilePath)) {}

int DemoDialog::Run(HINSTANCE instance, std::string& error) {
    const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_DEMO), nullptr, &DemoDialog::Procedure,
                                           reinterpret_cast<LPARAM>(this));
    if (result == -1) {
        error = "cannot show the dialog (error " + std::to_string(GetLastError()) + ")";
        return kCannotShow;
    }
    if (result == kDumpFailed) error = "cannot write " + options_.dumpPath;
    return static_cast<int>(result);
}

INT_PTR CALLBACK DemoDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        reinterpret_cast<DemoDialog*>(lParam)->OnInitDialog(dialog);
        return TRUE;
    }
    auto* self = reinterpret_cast<DemoDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (self == nullptr) return FALSE;
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_COUNTRY && HIWORD(wParam) == CBN_SELCHANGE) {
                self->ShowSelectedCountry();
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        case WM_TIMER:
            if (wParam != kExitTimer) return FALSE;
            KillTimer(dialog, kExitTimer);
            EndDialog(dialog, 0);
            return TRUE;
        case kViewChanged:
            RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (!self->options_.dumpPath.empty() && !self->WriteDump()) EndDialog(dialog, kDumpFailed);
            return TRUE;
        default: return FALSE;
    }
}

void DemoDialog::OnInitDialog(HWND dialog) {
    dialog_ = dialog;
    std::string profile = profilePath_;
    if (GetFileAttributesA(profilePath_.c_str()) == INVALID_FILE_ATTRIBUTES)
        profile += "  (not found: built-in contacts only)";
    SetText(IDC_PROFILE, profile);
    // The library fills the box and preselects the country; the view then
    // reads the selection back from the box as it does after every change.
    library_.fillCountryComboBox(GetDlgItem(dialog, IDC_COUNTRY), options_.select);
    ShowSelectedCountry();
    SetForegroundWindow(dialog);
    if (options_.exitAfterMs) SetTimer(dialog, kExitTimer, *options_.exitAfterMs, nullptr);
}

void DemoDialog::ShowSelectedCountry() {
    const HWND box = GetDlgItem(dialog_, IDC_COUNTRY);
    const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
    const LRESULT data = selected == CB_ERR ? CB_ERR : SendMessageA(box, CB_GETITEMDATA, selected, 0);
    InternationalData record{};
    if (data == CB_ERR) {
        ClearContacts();
        SetText(IDC_COUNTRY_ID, "No country selected");
        SetWindowTextA(dialog_, "VEXMOR Demo Host");
    } else {
        const auto country = static_cast<std::uint32_t>(data);
        const std::string name = library_.CountryName(country);
        SetWindowTextA(dialog_, ("VEXMOR Demo Host - " + name).c_str());
        if (library_.getInternationalData(country, profilePath_.c_str(), &record) == 1) {
            SetText(IDC_COUNTRY_ID, "Identifier " + std::to_string(country) + ": " + name);
            ShowRecord(record);
            // The text exports answer the same as the record, whole and uncut.
            SetText(IDC_WEB_SITE, TextOrNone(library_.WebSite(country, profilePath_.c_str())));
            SetText(IDC_TAX, TextOrNone(library_.TaxInformation(profilePath_.c_str())));
        } else {
            ClearContacts();
            SetText(IDC_COUNTRY_ID, "Identifier " + std::to_string(country) + ": the library has no contacts");
        }
    }
    PostMessageA(dialog_, kViewChanged, 0, 0);
}

void DemoDialog::ShowRecord(const InternationalData& record) {
    for (const Service& service : kServices) {
        const ContactInfo& contacts = record.*service.contacts;
        for (int row = 0; row < 4; ++row) {
            const NumberText text = DescribeNumber(contacts.*kNumberRows[row].number);
            const int base = service.controls + row;
            SetText(base + IDC_NUMBER_OFFSET, text.number);
            SetText(base + IDC_TOLL_FREE_OFFSET, text.tollFree);
            SetText(base + IDC_SERVED_OFFSET, text.served);
            SetText(base + IDC_OFFICE_OFFSET, text.office);
        }
        SetText(service.controls + IDC_ADDRESS_OFFSET, DescribeAddress(contacts.MailAddress, service.department));
        SetText(service.controls + IDC_ADDRESS_OFFICE_OFFSET, DescribeAddressOffice(contacts.MailAddress));
    }
}

void DemoDialog::ClearContacts() {
    for (const Service& service : kServices) {
        for (int row = 0; row < 4; ++row) {
            for (int column : kNumberColumns) SetText(service.controls + column + row, "");
        }
        SetText(service.controls + IDC_ADDRESS_OFFSET, "");
        SetText(service.controls + IDC_ADDRESS_OFFICE_OFFSET, "");
    }
    SetText(IDC_WEB_SITE, "");
    SetText(IDC_TAX, "");
}

void DemoDialog::SetText(int control, const std::string& text) const {
    SetDlgItemTextA(dialog_, control, text.c_str());
}

std::string DemoDialog::Text(int control) const {
    return WindowText(GetDlgItem(dialog_, control));
}

// What the dialog shows, read back from its controls, one line per control;
// the number columns of a row share a line, empty ones left out.
std::string DemoDialog::DumpText() const {
    const HWND box = GetDlgItem(dialog_, IDC_COUNTRY);
    const LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
    std::string dump = "Title: " + WindowText(dialog_) + "\n";
    if (selected == CB_ERR) {
        dump += "Country: (none selected)\n";
    } else {
        std::string name(static_cast<std::size_t>(SendMessageA(box, CB_GETLBTEXTLEN, selected, 0)) + 1, '\0');
        name.resize(
            static_cast<std::size_t>(SendMessageA(box, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(name.data()))));
        dump += "Country: " + name + " | item data " + std::to_string(SendMessageA(box, CB_GETITEMDATA, selected, 0)) +
                "\n";
    }
    dump += "Countries listed: " + std::to_string(SendMessageA(box, CB_GETCOUNT, 0, 0)) + "\n";
    dump += "Identifier: " + Text(IDC_COUNTRY_ID) + "\n";
    for (const Service& service : kServices) {
        for (int row = 0; row < 4; ++row) {
            std::string line;
            for (int column : kNumberColumns) {
                const std::string cell = Text(service.controls + column + row);
                if (!cell.empty()) line += (line.empty() ? "" : " | ") + cell;
            }
            dump += std::string(service.name) + " " + kNumberRows[row].name + ": " + line + "\n";
        }
        dump +=
            std::string(service.name) + " Mail address: " + OneLine(Text(service.controls + IDC_ADDRESS_OFFSET)) + "\n";
        dump +=
            std::string(service.name) + " Mail office: " + Text(service.controls + IDC_ADDRESS_OFFICE_OFFSET) + "\n";
    }
    dump += "Web site: " + Text(IDC_WEB_SITE) + "\n";
    dump += "Tax: " + Text(IDC_TAX) + "\n";
    dump += "Profile: " + Text(IDC_PROFILE) + "\n";
    return dump;
}

// Written aside and moved into place, so a reader never sees half a dump.
bool DemoDialog::WriteDump() const {
    const std::string partial = options_.dumpPath + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << DumpText();
        if (!out.flush()) return false;
    }
    return MoveFileExA(partial.c_str(), options_.dumpPath.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace vexmor::demo
