// The world map's views: which paint and words each country gets for one
// contact or one set of changes, how offices share colours past the palette,
// where each country is drawn, and that nothing from a profile becomes markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "vexmor/map/world_places.h"
#include "vexmor/matrix/contact_map.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {
namespace {

std::string ExampleProfile() {
    std::ifstream in(VEXMOR_EXAMPLE_PROFILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ContactMatrix MatrixOf(const std::string& profile) {
    return model::ModelOfBytes(profile)->Answers();
}

const MapMark& MarkOf(const MapView& view, std::uint16_t country) {
    const auto at = std::find_if(view.marks.begin(), view.marks.end(),
                                 [country](const MapMark& mark) { return mark.country == country; });
    EXPECT_NE(at, view.marks.end()) << country;
    return *at;
}

// The paint of the legend line that starts with `words`; "" for none.
std::string LegendPaint(const MapView& view, const std::string& words) {
    for (const MapKey& key : view.legend) {
        if (key.label.starts_with(words)) return key.paint;
    }
    return "";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

constexpr std::size_t kRegistrationPhone = 1;

TEST(MapColumn, NamesEachContactOfEachService) {
    struct Case {
        const char* service;
        const char* contact;
        std::size_t column;
    };
    const Case cases[] = {
        {"registration", "modem", 0},
        {"registration", "phone", 1},
        {"registration", "address", 4},
        {"instantsales", "modem", 5},
        {"instantsales", "help", 8},
        {"instantsales", "address", 9},
        {"Registration", "phone", kContactCount},
        {"registration", "email", kContactCount},
        {"", "", kContactCount},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapColumn(c.service, c.contact), c.column) << c.service << " " << c.contact;
        if (c.column < kContactCount) {
            EXPECT_EQ(kContactColumns[c.column], std::string(ServiceName(c.column / kContactsPerService)) + " " +
                                                     MapContactNames()[c.column % kContactsPerService])
                << "a column's name is its service's and contact's";
        }
    }
}

TEST(ContactMapView, PaintsEachCountryByItsOfficeStripedFromAbroad) {
    const MapView view = ContactMapView(MatrixOf(ExampleProfile()), kRegistrationPhone);
    EXPECT_EQ(view.caption, "Registration phone");
    const std::string europe = LegendPaint(view, "Example GmbH (Germany): 11 countries");
    ASSERT_FALSE(europe.empty());
    const std::size_t colour =
        static_cast<std::size_t>(std::find(kMapPalette.begin(), kMapPalette.end(), europe) - kMapPalette.begin());
    ASSERT_LT(colour, kMapColours);

    const MapMark& germany = MarkOf(view, 1080);
    EXPECT_EQ(germany.paint, europe);
    EXPECT_EQ(germany.office, "Example GmbH");
    EXPECT_EQ(germany.kind, "local");
    EXPECT_EQ(germany.title, "Germany (1080)\nRegistration phone: Example GmbH (Germany), local\n030 5550 181");

    // France dials Germany with its own prefix ahead: striped in the same colour.
    const MapMark& france = MarkOf(view, 1073);
    EXPECT_EQ(france.paint, "url(#map-stripes-" + std::to_string(colour) + ")");
    EXPECT_EQ(france.kind, "abroad");
    EXPECT_EQ(france.title,
              "France (1073)\nRegistration phone: Example GmbH (Germany), from abroad\n19 49 30 5550 183");

    const MapMark& ghana = MarkOf(view, 1081);
    EXPECT_EQ(ghana.paint, "url(#map-empty)");
    EXPECT_EQ(ghana.office, "");
    EXPECT_EQ(ghana.title, "Ghana (1081)\nRegistration phone: (none)");
    EXPECT_EQ(LegendPaint(view, "Empty: the customer gets no number or address: 214 countries"), "url(#map-empty)");
    EXPECT_EQ(view.marks.size(), 236u);
}

TEST(ContactMapView, TheBuiltInOfficeHasItsOwnGrey) {
    // The example's InstantSales modem is the built-in office's wherever no office of its own serves it.
    const MapView view = ContactMapView(MatrixOf(ExampleProfile()), MapColumn("instantsales", "modem"));
    std::size_t builtin = 0;
    for (const MapMark& mark : view.marks) {
        if (mark.kind != "built-in") continue;
        ++builtin;
        EXPECT_EQ(mark.office, kBuiltinOffice);
        EXPECT_EQ(std::count(kMapPalette.begin(), kMapPalette.end(), mark.paint), 0) << mark.paint;
        EXPECT_NE(mark.paint, LegendPaint(view, "Empty:"));
        EXPECT_NE(mark.paint, LegendPaint(view, "Office abroad:"));
    }
    EXPECT_GT(builtin, 0u);
    const std::string paint =
        LegendPaint(view, "Built-in office of the library: " + std::to_string(builtin) + " countries");
    EXPECT_FALSE(paint.empty());
    for (const MapMark& mark : view.marks) EXPECT_EQ(mark.kind == "built-in", mark.paint == paint) << mark.country;
}

// A profile of `offices` offices, the i-th serving i + 1 countries locally.
std::string ManyOffices(std::size_t offices) {
    std::string list = "[Offices]\n";
    std::string sections;
    CountryId next = kFirstCountryId;
    for (std::size_t i = 0; i < offices; ++i) {
        const std::string name = "O" + std::to_string(i);
        list += name + "=\n";
        std::string countries;
        for (std::size_t c = 0; c <= i; ++c) countries += (c == 0 ? "" : "|") + std::to_string(next++);
        sections += "[Office" + name + "]\nOffice=Office " + std::to_string(i) + "\nCountry=" + countries.substr(0, 4) +
                    "\nRegistrationLocalCountries=" + countries + "\nRegistrationLocalPhoneNumber=555 01" +
                    std::to_string(i) + "\n";
    }
    return list + sections;
}

TEST(ContactMapView, PastThePaletteTheSmallestOfficesShareItsLastColourAndTheLegendNamesThem) {
    for (const std::size_t offices : {std::size_t{3}, kMapColours, kMapColours + 1, kMapColours + 3}) {
        SCOPED_TRACE(offices);
        const MapView view = ContactMapView(MatrixOf(ManyOffices(offices)), kRegistrationPhone);
        const std::size_t own = offices <= kMapColours ? offices : kMapColours - 1;
        std::set<std::string> paints;
        // The largest office first: the last one listed serves the most countries.
        for (std::size_t rank = 0; rank < offices; ++rank) {
            const std::size_t office = offices - 1 - rank;
            const std::string paint =
                MarkOf(view, static_cast<std::uint16_t>(kFirstCountryId + office * (office + 1) / 2)).paint;
            EXPECT_EQ(paint, kMapPalette[std::min(rank, own)]) << "office " << office;
            if (rank < own) {
                EXPECT_EQ(view.legend[rank].paint, paint);
                EXPECT_TRUE(view.legend[rank].label.starts_with("Office " + std::to_string(office) + " ("))
                    << view.legend[rank].label;
                EXPECT_TRUE(paints.insert(paint).second) << "two offices share " << paint;
            }
        }
        if (own < offices) {
            const MapKey& shared = view.legend[own];
            EXPECT_EQ(shared.paint, kMapPalette[own]);
            EXPECT_TRUE(shared.label.starts_with(std::to_string(offices - own) + " other offices sharing a colour ("))
                << shared.label;
            for (std::size_t office = 0; office < offices - own; ++office) {
                EXPECT_NE(shared.label.find("Office " + std::to_string(office) + " ("), std::string::npos)
                    << shared.label;
            }
        }
        // Then the looks every map has.
        EXPECT_EQ(view.legend.size(), std::min(offices, kMapColours) + 3);
        EXPECT_LE(view.legend.size(), view.legendRoom);
    }
}

TEST(WorldPlaces, EachCountryIsAShapeADotOrListed) {
    struct Case {
        CountryId country;
        PlaceKind kind;
        CountryId sharesWith;
    };
    const Case cases[] = {
        {1080, PlaceKind::Shape, 0},      // Germany
        {1004, PlaceKind::Dot, 0},        // Andorra: too small at 1:110m
        {1007, PlaceKind::Dot, 0},        // Antigua draws AG
        {1020, PlaceKind::Listed, 1007},  // Barbuda: AG too, drawn for Antigua
        {1088, PlaceKind::Listed, 0},     // Guantanamo Bay: no region
        {1082, PlaceKind::Listed, 0},     // Gibraltar: in neither scale
    };
    for (const Case& c : cases) {
        const MapPlace place = PlaceOf(c.country);
        EXPECT_EQ(place.kind, c.kind) << c.country;
        EXPECT_EQ(place.sharesWith, c.sharesWith) << c.country;
    }
    const MapGrid grid = WorldMapGrid();
    for (CountryId id = kFirstCountryId; id < kFirstCountryId + kCountryCount; ++id) {
        const MapPlace place = PlaceOf(id);
        if (place.kind == PlaceKind::Shape) {
            EXPECT_TRUE(place.path.starts_with("M") && place.path.ends_with("z")) << id;
        } else if (place.kind == PlaceKind::Dot) {
            EXPECT_TRUE(place.x >= 0 && place.x <= grid.width && place.y >= 0 && place.y <= grid.height) << id;
        }
    }
}

TEST(ChangeMapView, PaintsEachCountryByTheKindOfChangeThatReachesIt) {
    const std::string example = ExampleProfile();
    const ContactMatrix old = MatrixOf(example);
    // Europe's local phone number; the United Kingdom's phone and address;
    // Ireland moved off the United Kingdom's office.
    std::string edited =
        Replaced(example, "RegistrationLocalPhoneNumber=030 5550 181", "RegistrationLocalPhoneNumber=030 5550 999");
    edited =
        Replaced(edited, "RegistrationLocalPhoneNumber=020 7946 0190", "RegistrationLocalPhoneNumber=020 7946 0199");
    edited = Replaced(edited, "1 Example Row|London EC1A 1AA", "2 Example Row|London EC1A 1AA");
    edited = Replaced(edited, "RegistrationLocalCountries=1220|1102", "RegistrationLocalCountries=1220");
    const MapView view = ChangeMapView(CompareMatrices(old, MatrixOf(edited)));
    EXPECT_EQ(view.marks.size(), static_cast<std::size_t>(kCountryCount));

    struct Case {
        std::uint16_t country;
        const char* kind;
        const char* legend;
    };
    const Case cases[] = {
        {1080, "number", "A number changes: 4 countries"},
        {1014, "number", "A number changes: "},
        {1220, "several", "Several kinds of change: 1 country"},
        {1102, "office", "Another office serves a contact: 1 country"},
        {1222, "unchanged", "No change: 230 countries"},
    };
    for (const Case& c : cases) {
        const MapMark& mark = MarkOf(view, c.country);
        EXPECT_EQ(mark.kind, c.kind) << c.country;
        EXPECT_EQ(mark.paint, LegendPaint(view, c.legend)) << c.country;
    }
    EXPECT_EQ(MarkOf(view, 1080).title,
              "Germany (1080)\nRegistration phone: number: 030 5550 181 \xe2\x86\x92 030 5550 999");
    const std::string britain = MarkOf(view, 1220).title;
    EXPECT_TRUE(britain.starts_with("United Kingdom (1220)\n")) << britain;
    EXPECT_NE(britain.find("\nRegistration phone: number: 020 7946 0190 \xe2\x86\x92 020 7946 0199\n"),
              std::string::npos)
        << britain;
    EXPECT_NE(britain.find("\nRegistration address: line 3: 1 Example Row \xe2\x86\x92 2 Example Row"),
              std::string::npos)
        << britain;
    EXPECT_EQ(MarkOf(view, 1222).title, "United States of America (1222)\nNo change");
    std::set<std::string> paints;
    for (const MapKey& key : view.legend) EXPECT_TRUE(paints.insert(key.paint).second) << key.label;
}

// Hostile texts: every way out of an attribute, an element, a CDATA section
// or a script, and control characters, which XML does not allow at all.
TEST(MapSvg, NothingFromTheProfileBecomesMarkup) {
    const std::string hostile = "<script>alert(\"x\")</script>]]>'&\x01\x1b[2J";
    std::string profile = Replaced(ExampleProfile(), "Office=Example GmbH", "Office=" + hostile);
    profile = Replaced(profile, "RegistrationLocalPhoneNumber=030 5550 181", "RegistrationLocalPhoneNumber=" + hostile);
    const ContactMatrix matrix = MatrixOf(profile);
    const MapView view = ContactMapView(matrix, kRegistrationPhone);
    ASSERT_NE(MarkOf(view, 1080).title.find("<script>"), std::string::npos) << "the view keeps the text as it is";
    for (const std::string& markup : {MapSvgDocument(view), MapHtmlDocument(view), MatrixMapHtml(matrix)}) {
        EXPECT_EQ(markup.find("<script"), std::string::npos);
        EXPECT_EQ(markup.find("]]>"), std::string::npos);
        EXPECT_EQ(markup.find('\x01'), std::string::npos);
        EXPECT_EQ(markup.find('\x1b'), std::string::npos);
        EXPECT_NE(markup.find("data-office=\"&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;]]&gt;&#39;&amp;"),
                  std::string::npos);
    }
    const std::string script = MatrixMapScript(matrix);
    EXPECT_EQ(script.find('<'), std::string::npos);
    EXPECT_EQ(script.find('>'), std::string::npos);
    EXPECT_EQ(script.find('\x01'), std::string::npos);
    EXPECT_EQ(script.find('\x1b'), std::string::npos);
    EXPECT_NE(script.find("\\u003cscript\\u003ealert(\\u0022x\\u0022)"), std::string::npos);
}

}  // namespace
}  // namespace vexmor::tool
