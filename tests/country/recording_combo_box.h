// A host's combo box as the Linux build reaches it, through a VexmorComboBox
// record: it keeps its items, their item data and its selection as a real box
// does, unsorted or sorted, and records every call in order. All its storage is
// reserved up front, so no call into it allocates: an allocation-failure walk
// then fails only the library's own allocations.
#ifndef VEXMOR_TESTS_COUNTRY_RECORDING_COMBO_BOX_H
#define VEXMOR_TESTS_COUNTRY_RECORDING_COMBO_BOX_H

#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "country/expected_countries.h"
#include "vexmor.h"

namespace vexmor::test {

using BoxText = std::array<char, 64>;  // the longest country name has 50 characters

inline BoxText MakeBoxText(const char* text) {
    BoxText result{};
    std::strncpy(result.data(), text, result.size() - 1);
    return result;
}

// One callback as the box saw it.
struct BoxCall {
    enum class Kind { SetRedraw, AddString, SetItemData, SetCurSel, Invalidate };

    Kind kind;
    std::int32_t value = 0;  // the redraw flag or the item index
    std::uint32_t data = 0;  // SetItemData's value
    BoxText text{};          // AddString's text

    static BoxCall Redraw(std::int32_t on) { return {Kind::SetRedraw, on}; }
    static BoxCall Add(const char* text) { return {Kind::AddString, 0, 0, MakeBoxText(text)}; }
    static BoxCall ItemData(std::int32_t index, std::uint32_t data) { return {Kind::SetItemData, index, data}; }
    static BoxCall CurSel(std::int32_t index) { return {Kind::SetCurSel, index}; }
    static BoxCall Repaint() { return {Kind::Invalidate}; }

    bool operator==(const BoxCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const BoxCall& call) {
    switch (call.kind) {
        case BoxCall::Kind::SetRedraw: return out << "SetRedraw(" << call.value << ")";
        case BoxCall::Kind::AddString: return out << "AddString(\"" << call.text.data() << "\")";
        case BoxCall::Kind::SetItemData: return out << "SetItemData(" << call.value << ", " << call.data << ")";
        case BoxCall::Kind::SetCurSel: return out << "SetCurSel(" << call.value << ")";
        case BoxCall::Kind::Invalidate: return out << "Invalidate()";
    }
    return out << "?";
}

// Reports the first call where the two sequences part, not a dump of hundreds.
inline void ExpectSameCalls(const std::vector<BoxCall>& actual, const std::vector<BoxCall>& expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!(actual[i] == expected[i])) {
            ADD_FAILURE() << "call " << i << " is " << actual[i] << ", expected " << expected[i];
            return;
        }
    }
    if (actual.size() != expected.size()) {
        ADD_FAILURE() << actual.size() << " calls, expected " << expected.size()
                      << "; first extra: " << (actual.size() > common ? actual[common] : expected[common]);
    }
}

// The calls that fill an unsorted box whose next free index is `firstIndex`:
// every country in table order, those named in `refused` refused by the box,
// and `wanted` selected when it was added.
inline std::vector<BoxCall> ExpectedFill(std::int32_t firstIndex, std::uint32_t wanted,
                                         const std::vector<std::string>& refused = {}) {
    std::vector<BoxCall> calls{BoxCall::Redraw(0)};
    std::int32_t next = firstIndex;
    std::int32_t selection = -1;
    for (const auto& country : kExpectedCountries) {
        calls.push_back(BoxCall::Add(country.name));
        if (std::find(refused.begin(), refused.end(), country.name) != refused.end()) continue;
        calls.push_back(BoxCall::ItemData(next, country.id));
        if (country.id == wanted) selection = next;
        ++next;
    }
    if (selection >= 0) calls.push_back(BoxCall::CurSel(selection));
    calls.push_back(BoxCall::Redraw(1));
    calls.push_back(BoxCall::Repaint());
    return calls;
}

class RecordingComboBox {
public:
    // Sorted files each text by case-insensitive comparison, after equal ones.
    enum class Order { Unsorted, Sorted };

    explicit RecordingComboBox(Order order = Order::Unsorted) : order_(order) {
        items_.reserve(1024);
        calls_.reserve(4096);
        record_ = {this, &OnSetRedraw, &OnAddString, &OnSetItemData, &OnSetCurSel, &OnInvalidate};
    }
    RecordingComboBox(const RecordingComboBox&) = delete;
    RecordingComboBox& operator=(const RecordingComboBox&) = delete;

    // The record to hand to the library; its callbacks may be nulled.
    VexmorComboBox* Record() { return &record_; }

    // Items the host put in before, unrecorded.
    void Preload(int count) {
        for (int i = 0; i < count; ++i) Insert(("Host item " + std::to_string(i)).c_str());
    }
    void Select(std::int32_t index) { selection_ = index; }
    // The box answers -1 to adding exactly this text.
    void Refuse(const std::string& text) { refused_.push_back(text); }
    void ClearCalls() { calls_.clear(); }

    const std::vector<BoxCall>& Calls() const { return calls_; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    std::string Text(std::int32_t index) const { return items_.at(Slot(index)).text.data(); }
    std::uint32_t Data(std::int32_t index) const { return items_.at(Slot(index)).data; }
    std::int32_t Selection() const { return selection_; }
    // Storage ran out during a call: what was recorded is incomplete.
    bool Overflowed() const { return overflowed_; }

private:
    struct Item {
        BoxText text;
        std::uint32_t data;
    };

    static std::size_t Slot(std::int32_t index) { return static_cast<std::size_t>(index); }
    bool InRange(std::int32_t index) const { return index >= 0 && index < Count(); }

    void Record(const BoxCall& call) {
        if (calls_.size() == calls_.capacity()) {
            overflowed_ = true;
            return;
        }
        calls_.push_back(call);
    }

    std::int32_t Insert(const char* text) {
        if (items_.size() == items_.capacity()) {
            overflowed_ = true;
            return -1;
        }
        auto at = items_.end();
        if (order_ == Order::Sorted) {
            at = std::find_if(items_.begin(), items_.end(),
                              [&](const Item& item) { return strcasecmp(item.text.data(), text) > 0; });
        }
        at = items_.insert(at, Item{MakeBoxText(text), 0});
        return static_cast<std::int32_t>(at - items_.begin());
    }

    static RecordingComboBox& Self(void* context) { return *static_cast<RecordingComboBox*>(context); }

    static void OnSetRedraw(void* context, std::int32_t redraw) { Self(context).Record(BoxCall::Redraw(redraw)); }
    static std::int32_t OnAddString(void* context, const char* text) {
        RecordingComboBox& box = Self(context);
        box.Record(BoxCall::Add(text));
        if (std::find(box.refused_.begin(), box.refused_.end(), text) != box.refused_.end()) {
            return -1;
        }
        return box.Insert(text);
    }
    static std::int32_t OnSetItemData(void* context, std::int32_t index, std::uint32_t data) {
        RecordingComboBox& box = Self(context);
        box.Record(BoxCall::ItemData(index, data));
        if (!box.InRange(index)) return -1;
        box.items_[Slot(index)].data = data;
        return 0;
    }
    static std::int32_t OnSetCurSel(void* context, std::int32_t index) {
        RecordingComboBox& box = Self(context);
        box.Record(BoxCall::CurSel(index));
        box.selection_ = box.InRange(index) ? index : -1;
        return box.selection_;
    }
    static void OnInvalidate(void* context) { Self(context).Record(BoxCall::Repaint()); }

    Order order_;
    VexmorComboBox record_{};
    std::vector<Item> items_;
    std::vector<BoxCall> calls_;
    std::vector<std::string> refused_;
    std::int32_t selection_ = -1;
    bool overflowed_ = false;
};

}  // namespace vexmor::test

#endif
