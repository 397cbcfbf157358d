#include "vexmor/matrix/country_answers.h"

#include "contacts/profile_resolution.h"
#include "profile/profile_reader.h"
#include "profile/reader/reader_service.h"

namespace vexmor::tool {

std::vector<CountryAnswer> AnswerCountries(const std::shared_ptr<const ProfileImage>& image,
                                           std::span<const CountryInfo* const> countries) {
    ProfileReader reader;
    // The name stands in for a path; a null image is read as a missing file.
    reader.UseService("profile", OpenProfileServiceOnImage(image));
    const std::vector<InternationalInfo> infos = ResolveCountries(reader, countries);
    std::vector<CountryAnswer> answers(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        answers[i].country = countries[i];
        infos[i].CopyToRecord(&answers[i].record);
        answers[i].webSite = infos[i].webSite;
        answers[i].taxInformation = infos[i].taxInformation;
    }
    return answers;
}

}  // namespace vexmor::tool
