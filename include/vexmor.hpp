// VEXMOR for C++17 hosts: the C interface of vexmor.h with std::string,
// std::optional and, where no Windows window exists, a combo box made of
// callables. Header only; link with the library as for vexmor.h.
#ifndef VEXMOR_HPP
#define VEXMOR_HPP

#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "vexmor.h"

namespace vexmor {

namespace detail {

// A sized call, once into a buffer that fits most texts and, when the answer
// says the text is longer, once more with the size it answered. The library
// answers 0 only when it ran out of memory.
template <typename Call>
std::string SizedText(Call call) {
    std::string text(64, '\0');
    int32_t size = call(text.data(), static_cast<uint32_t>(text.size()));
    if (size > static_cast<int32_t>(text.size())) {
        // The profile may have grown since; what this call writes is cut to fit.
        text.assign(static_cast<std::size_t>(size), '\0');
        size = call(text.data(), static_cast<uint32_t>(text.size()));
    }
    if (size <= 0) throw std::bad_alloc();
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

}  // namespace detail

// The name of a country (1000..1235); 1 gives the default web address.
inline std::string CountryName(uint32_t countryId) {
    return detail::SizedText([&](char* buffer, uint32_t size) { return GetCountryNameEx(countryId, buffer, size); });
}

// The web address that serves a country under the profile at `profilePath`.
inline std::string WebSite(uint32_t countryId, const std::string& profilePath) {
    return detail::SizedText(
        [&](char* buffer, uint32_t size) { return GetWebSiteEx(countryId, profilePath.c_str(), buffer, size); });
}

// The profile's tax text.
inline std::string TaxInformation(const std::string& profilePath) {
    return detail::SizedText(
        [&](char* buffer, uint32_t size) { return GetTaxInformationEx(profilePath.c_str(), buffer, size); });
}

// The record for a country, or nothing for an identifier outside the table
// (or when the library ran out of memory).
inline std::optional<::InternationalData> InternationalData(uint32_t countryId, const std::string& profilePath) {
    ::InternationalData record{};
    if (GetInternationalData(countryId, profilePath.c_str(), &record) != 1) return std::nullopt;
    return record;
}

#ifndef _WIN32
// A combo box for FillCountryComboBox made of callables, called where the
// Windows build sends the box its messages. Callables left empty do nothing
// (and AddString answers -1, "not added").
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

    // FillCountryComboBox on this box: 1, or 0 when a failure stopped it.
    int32_t Fill(uint32_t countryId) { return FillCountryComboBox(Record(), countryId); }

    // The record the library calls back through.
    VexmorComboBox* Record() {
        record_ = VexmorComboBox{this, &OnSetRedraw, &OnAddString, &OnSetItemData, &OnSetCurSel, &OnInvalidate};
        return &record_;
    }

private:
    static ComboBox& Self(void* context) { return *static_cast<ComboBox*>(context); }
    static void OnSetRedraw(void* context, int32_t redraw) {
        if (Self(context).SetRedraw) Self(context).SetRedraw(redraw != 0);
    }
    static int32_t OnAddString(void* context, const char* text) {
        return Self(context).AddString ? Self(context).AddString(text) : -1;
    }
    static int32_t OnSetItemData(void* context, int32_t index, uint32_t data) {
        return Self(context).SetItemData ? Self(context).SetItemData(index, data) : 0;
    }
    static int32_t OnSetCurSel(void* context, int32_t index) {
        return Self(context).SetCurSel ? Self(context).SetCurSel(index) : index;
    }
    static void OnInvalidate(void* context) {
        if (Self(context).Invalidate) Self(context).Invalidate();
    }

    VexmorComboBox record_{};
};
#endif

}  // namespace vexmor

#endif  // VEXMOR_HPP
