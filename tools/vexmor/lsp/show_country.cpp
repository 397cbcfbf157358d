// vexmor/showCountry: what `vexmor show --json` prints for one country, under
// the document's unsaved text.
#include "country/country_table.h"
#include "vexmor/commands/country_argument.h"
#include "vexmor/commands/show_json.h"
#include "vexmor/lsp/features.h"
#include "vexmor/matrix/country_answers.h"

namespace vexmor::tool::lsp {
namespace {

// The country an identifier (a number or its text) or a name in any letter
// case names, as `vexmor show` takes its argument; null for none.
const CountryInfo* CountryNamed(const Json& country) {
    if (country.is_number_unsigned()) {
        const auto id = country.get<std::uint64_t>();
        return id > 0xFFFFFFFFu ? nullptr : FindCountryById(static_cast<std::uint32_t>(id));
    }
    if (!country.is_string()) throw RpcError(ErrorCode::InvalidParams, "\"country\" is neither a number nor a string");
    return ReadCountryArgument(country.get_ref<const std::string&>()).country;
}

}  // namespace

Json ShowCountry(const Analysis& analysis, const Json& country, const std::string& uri) {
    const CountryInfo* row = CountryNamed(country);
    if (row == nullptr) {
        std::string message = "no country is named " + country.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (country.is_string()) {
            message += "; closest: ";
            const std::vector<std::string> closest = ClosestCountryNames(country.get<std::string>(), 3);
            for (std::size_t i = 0; i < closest.size(); ++i) message += (i == 0 ? "" : ", ") + closest[i];
        }
        throw RpcError(ErrorCode::InvalidParams, message);
    }
    return ShowRecordJson(uri, analysis.Model().AnswerFor(*row).record);
}

}  // namespace vexmor::tool::lsp
