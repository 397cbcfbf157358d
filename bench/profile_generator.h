// Generated profiles of a chosen size for the benchmarks: offices with every
// key of contacts/office_keys.inc, a web-site table and a tax text, written to
// a temporary file.
#ifndef VEXMOR_BENCH_PROFILE_GENERATOR_H
#define VEXMOR_BENCH_PROFILE_GENERATOR_H

#include <functional>
#include <iosfwd>
#include <string>

namespace vexmor::bench {

// A profile of `offices` offices, each with every key of its section filled;
// office i is in country 1000 + i % 236 and serves it locally, and serves a
// quarter of all countries from abroad. Written office by office, so that a
// profile of hundreds of megabytes never has to sit in memory whole.
void WriteOfficesProfile(int offices, std::ostream& out);

// A [WebSites] section with one key per country, the requested one last.
std::string GenerateWebSitesProfile();

// A file that lives as long as the object.
class ProfileFile {
public:
    ProfileFile(const std::string& name, const std::string& text);
    // The file's text comes from `write`, streamed straight to disk; throws
    // when the file cannot be written whole.
    ProfileFile(const std::string& name, const std::function<void(std::ostream&)>& write);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    const std::string& Path() const { return path_; }
    std::size_t Size() const { return size_; }

private:
    std::string path_;
    std::size_t size_;
};

}  // namespace vexmor::bench

#endif
