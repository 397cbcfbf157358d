// VEXMOR for C++17 hosts: the C interface of vexmor.h with std::string,
// std::optional and, where no Windows window exists, a combo box made of
// callables. Header only; link with the library as for vexmor.h.
#ifndef VEXMOR_HPP
#define VEXMOR_HPP

#include <cerrno>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "vexmor.h"

namespace vexmor {

// Where an answer about a profile came from: the profile's own text, or the
// built-in office and default web address, because no file is at the path.
enum class Source { Profile, BuiltIn };

namespace detail {

// The code a call left as the thread's last error (vexmor.h), read right
// after the call.
inline uint32_t LastError() {
#ifdef _WIN32
    return static_cast<uint32_t>(GetLastError());
#else
    return static_cast<uint32_t>(errno);
#endif
}

inline const std::error_category& LastErrorCategory() {
#ifdef _WIN32
    return std::system_category();
#else
    return std::generic_category();
#endif
}

// Throws for a code that says the answer cannot be trusted: std::bad_alloc
// when memory ran out, std::system_error with the code when the profile
// exists but may not be read, is a folder, or kept changing. Answers where a
// trusted answer came from otherwise.
inline Source SourceOf(uint32_t code, const std::string& profilePath) {
    if (code == static_cast<uint32_t>(VEXMOR_OUT_OF_MEMORY)) throw std::bad_alloc();
    if (code == static_cast<uint32_t>(VEXMOR_PROFILE_UNREADABLE) ||
        code == static_cast<uint32_t>(VEXMOR_PROFILE_IS_FOLDER) ||
        code == static_cast<uint32_t>(VEXMOR_PROFILE_KEPT_CHANGING)) {
        throw std::system_error(static_cast<int>(code), LastErrorCategory(), "profile " + profilePath);
    }
    return code == static_cast<uint32_t>(VEXMOR_NO_PROFILE) ? Source::BuiltIn : Source::Profile;
}

// The country table's identifiers, compared after the low 16 bits are taken
// as the library takes them.
inline constexpr uint32_t kFirstCountryId = 1000;
inline constexpr uint32_t kLastCountryId = 1235;

inline constexpr bool IsCountry(uint32_t countryId) {
    const uint32_t id = countryId & 0xFFFFu;
    return id >= kFirstCountryId && id <= kLastCountryId;
}

// A sized call, once into a buffer that fits most texts and, when the answer
// says the text is longer, once more with the size it answered. What the last
// call's code says throws as SourceOf throws; a call that failed otherwise
// can only have run out of memory.
template <typename Call>
std::string SizedText(Call call, const std::string& profilePath = std::string()) {
    std::string text(64, '\0');
    int32_t size = call(text.data(), static_cast<uint32_t>(text.size()));
    uint32_t code = LastError();
    if (size > static_cast<int32_t>(text.size())) {
        // The profile may have grown since; what this call writes is cut to fit.
        text.assign(static_cast<std::size_t>(size), '\0');
        size = call(text.data(), static_cast<uint32_t>(text.size()));
        code = LastError();
    }
    SourceOf(code, profilePath);
    if (size <= 0) throw std::bad_alloc();
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

}  // namespace detail

// The name of a country (1000..1235 in the low 16 bits), or nothing for an
// identifier outside the table: GetCountryNameEx answers those with other
// strings (1 is the default web address) or the empty text.
inline std::optional<std::string> CountryName(uint32_t countryId) {
    if (!detail::IsCountry(countryId)) return std::nullopt;
    return detail::SizedText([&](char* buffer, uint32_t size) { return GetCountryNameEx(countryId, buffer, size); });
}

// The web address that serves a country under the profile at `profilePath`:
// the default web address when no file is there. A profile that exists but
// may not be read, a folder, or (on Linux) a file that kept changing under
// every read throws std::system_error with the library's code (vexmor.h);
// running out of memory throws std::bad_alloc. The same for every call below
// that reads a profile.
inline std::string WebSite(uint32_t countryId, const std::string& profilePath) {
    return detail::SizedText(
        [&](char* buffer, uint32_t size) { return GetWebSiteEx(countryId, profilePath.c_str(), buffer, size); },
        profilePath);
}

// The profile's tax text: empty when it has none, or no file is there.
inline std::string TaxInformation(const std::string& profilePath) {
    return detail::SizedText(
        [&](char* buffer, uint32_t size) { return GetTaxInformationEx(profilePath.c_str(), buffer, size); },
        profilePath);
}

// The record (::InternationalData) for a country, or nothing for an
// identifier outside the table. With no file at the path the built-in office
// answers; `source`, when given, says which did.
inline std::optional<::InternationalData> InternationalDataFor(uint32_t countryId, const std::string& profilePath,
                                                               Source* source = nullptr) {
    ::InternationalData record{};
    const int32_t filled = GetInternationalData(countryId, profilePath.c_str(), &record);
    const uint32_t code = detail::LastError();
    if (filled != 1 && code == static_cast<uint32_t>(VEXMOR_BAD_ARGUMENT)) return std::nullopt;
    const Source from = detail::SourceOf(code, profilePath);
    if (filled != 1) throw std::bad_alloc();
    if (source != nullptr) *source = from;
    return record;
}

// The records for many countries from one read of the profile: element i for
// ids[i], nothing for an identifier outside the table; `source` as for
// InternationalDataFor. Throws std::bad_alloc when the library answers none
// although one was asked for.
inline std::vector<std::optional<::InternationalData>> InternationalDataList(const std::string& profilePath,
                                                                             const std::vector<uint32_t>& ids,
                                                                             Source* source = nullptr) {
    std::vector<std::optional<::InternationalData>> answers(ids.size());
    std::vector<::InternationalData> records(ids.size());
    std::size_t wanted = 0;
    for (uint32_t id : ids) wanted += detail::IsCountry(id) ? 1 : 0;
    if (wanted == 0) return answers;
    const int32_t filled =
        GetInternationalDataList(profilePath.c_str(), ids.data(), static_cast<uint32_t>(ids.size()), records.data());
    const Source from = detail::SourceOf(detail::LastError(), profilePath);
    if (filled <= 0) throw std::bad_alloc();
    if (source != nullptr) *source = from;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (detail::IsCountry(ids[i])) answers[i] = records[i];
    }
    return answers;
}

#ifndef _WIN32
// A combo box for FillCountryComboBox made of callables, called where the
// Windows build sends the box its messages. Callables left empty do nothing
// (and AddString answers -1, "not added"). A callable may throw: the
// exception never enters the library. The box then stops: later adds are
// refused and SetItemData, SetCurSel and Invalidate are not called, but
// SetRedraw still is, so that drawing is turned on again. Fill() rethrows the
// first exception once the library has returned.
class ComboBox {
public:
    std::function<void(bool redraw)> SetRedraw;
    std::function<int32_t(const char* text)> AddString;
    std::function<int32_t(int32_t index, uint32_t data)> SetItemData;
    std::function<int32_t(int32_t index)> SetCurSel;
    std::function<void()> Invalidate;

    ComboBox() = default;
    // The record points back at this object, which therefore stays put.
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    // FillCountryComboBox on this box: 1, or 0 when a failure stopped it; a
    // callable's exception is rethrown.
    int32_t Fill(uint32_t countryId) {
        const int32_t result = FillCountryComboBox(Record(), countryId);
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
        return result;
    }

    // The record the library calls back through, on a box that has not
    // failed. Used without Fill(), a callable's exception stops the box just
    // the same, and is dropped.
    VexmorComboBox* Record() {
        failure_ = nullptr;
        record_ = VexmorComboBox{this, &OnSetRedraw, &OnAddString, &OnSetItemData, &OnSetCurSel, &OnInvalidate};
        return &record_;
    }

private:
    // CB_ERR: what a window answers a message that failed.
    static constexpr int32_t kRefused = -1;

    static ComboBox& Self(void* context) { return *static_cast<ComboBox*>(context); }

    // Runs one callable unless one failed before; an exception is kept for
    // Fill() and `refused` answered in its place.
    template <typename Result, typename Call>
    Result Guarded(Result refused, Call call) noexcept {
        if (failure_) return refused;
        try {
            return call();
        } catch (...) {
            failure_ = std::current_exception();
            return refused;
        }
    }

    static void OnSetRedraw(void* context, int32_t redraw) noexcept {
        ComboBox& self = Self(context);
        if (!self.SetRedraw) return;
        try {
            self.SetRedraw(redraw != 0);
        } catch (...) {
            if (!self.failure_) self.failure_ = std::current_exception();
        }
    }
    static int32_t OnAddString(void* context, const char* text) noexcept {
        ComboBox& self = Self(context);
        if (!self.AddString) return kRefused;
        return self.Guarded(kRefused, [&] { return self.AddString(text); });
    }
    static int32_t OnSetItemData(void* context, int32_t index, uint32_t data) noexcept {
        ComboBox& self = Self(context);
        if (!self.SetItemData) return 0;
        return self.Guarded(kRefused, [&] { return self.SetItemData(index, data); });
    }
    static int32_t OnSetCurSel(void* context, int32_t index) noexcept {
        ComboBox& self = Self(context);
        if (!self.SetCurSel) return index;
        return self.Guarded(kRefused, [&] { return self.SetCurSel(index); });
    }
    static void OnInvalidate(void* context) noexcept {
        ComboBox& self = Self(context);
        if (!self.Invalidate) return;
        self.Guarded(0, [&] {
            self.Invalidate();
            return 0;
        });
    }

    VexmorComboBox record_{};
    std::exception_ptr failure_;
};
#endif

}  // namespace vexmor

#endif  // VEXMOR_HPP
