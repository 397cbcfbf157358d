// The open documents between the two threads, played here by one: a newer
// text stops the lint under way, a result for a text gone is dropped, and a
// pull of diagnostics waits for the lint of the current text, or for its
// cancel or the document's close.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vexmor/lsp/document_store.h"

namespace vexmor::tool::lsp {
namespace {

constexpr const char* kUri = "file:///profile.ini";
const std::string kText = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nCountry=1080\n";

Json WholeText(const std::string& text) {
    return Json::array({{{"text", text}}});
}

// What the worker does with a job: the linted analysis of its text.
std::shared_ptr<Analysis> Linted(const LintJob& job) {
    auto analysis = std::make_shared<Analysis>(*job.text, job.version, PositionEncoding::Utf16);
    analysis->Lint();
    return analysis;
}

// Finishes `job`; what it published, when it did.
struct Published {
    std::string resultId;
    std::vector<Json> pulls;
};
std::optional<Published> Finish(DocumentStore& store, const LintJob& job, std::shared_ptr<Analysis> analysis) {
    std::optional<Published> published;
    store.Finish(job, std::move(analysis), [&](const std::string& resultId, const std::vector<Json>& pulls) {
        published = Published{resultId, pulls};
    });
    return published;
}

TEST(LspDocumentStore, ANewerTextStopsTheLintUnderWayAndDropsItsResult) {
    DocumentStore store(PositionEncoding::Utf16);
    store.Open(kUri, kText, 1);
    const std::optional<LintJob> first = store.NextJob();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->first) << "no lint of the document has finished";
    EXPECT_FALSE(first->stop->load());

    ASSERT_TRUE(store.Change(kUri, WholeText(kText + "Tax=1\n"), 2, Clock::duration::zero()));
    EXPECT_TRUE(first->stop->load()) << "its result would be thrown away";
    EXPECT_FALSE(Finish(store, *first, Linted(*first)).has_value()) << "a result for a text gone";
    EXPECT_FALSE(store.Current(kUri)->Linted()) << "requests get a parse of the current text";

    const std::optional<LintJob> second = store.NextJob();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->version, 2);
    EXPECT_TRUE(second->first);
    const std::optional<Published> published = Finish(store, *second, Linted(*second));
    ASSERT_TRUE(published.has_value());
    EXPECT_FALSE(second->stop->load());
    EXPECT_TRUE(store.Current(kUri)->Linted());
    EXPECT_EQ(store.Current(kUri)->Version(), 2);

    // A lint stopped for a close stops, and nothing is kept of it.
    ASSERT_TRUE(store.Change(kUri, WholeText(kText), 3, Clock::duration::zero()));
    const std::optional<LintJob> third = store.NextJob();
    ASSERT_TRUE(third.has_value());
    EXPECT_FALSE(third->first) << "one lint has finished";
    ASSERT_TRUE(store.Close(kUri, [](const std::vector<Json>&) {}));
    EXPECT_TRUE(third->stop->load());
    EXPECT_FALSE(Finish(store, *third, Linted(*third)).has_value());
}

TEST(LspDocumentStore, APullWaitsForTheLintOfTheCurrentText) {
    DocumentStore store(PositionEncoding::Utf16);
    store.Open(kUri, kText, 1);
    EXPECT_FALSE(store.LintedOrAwait(kUri, 7).has_value()) << "nothing linted yet";
    // A parse for another request does not answer a pull.
    EXPECT_FALSE(store.Current(kUri)->Linted());
    EXPECT_FALSE(store.LintedOrAwait(kUri, "eight").has_value());
    EXPECT_TRUE(store.ForgetPull("eight"));
    EXPECT_FALSE(store.ForgetPull("eight")) << "forgotten once";

    std::optional<LintJob> job = store.NextJob();
    ASSERT_TRUE(job.has_value());
    std::optional<Published> published = Finish(store, *job, Linted(*job));
    ASSERT_TRUE(published.has_value());
    EXPECT_EQ(published->pulls, std::vector<Json>{7}) << "the pull that still waits, answered with the publication";
    const std::string firstId = published->resultId;
    std::optional<LintedAnalysis> linted = store.LintedOrAwait(kUri, 9);
    ASSERT_TRUE(linted.has_value());
    EXPECT_EQ(linted->resultId, firstId);
    EXPECT_EQ(linted->analysis->Version(), 1);

    // The same text linted again (its vexmor.toml changed): a new result id.
    store.LintAllSoon("");
    job = store.NextJob();
    ASSERT_TRUE(job.has_value());
    published = Finish(store, *job, Linted(*job));
    ASSERT_TRUE(published.has_value());
    EXPECT_NE(published->resultId, firstId);
    EXPECT_TRUE(published->pulls.empty());

    // A change: the pull waits again, until the document is closed.
    ASSERT_TRUE(store.Change(kUri, WholeText(kText + "Tax=1\n"), 2, Clock::duration::zero()));
    EXPECT_FALSE(store.LintedOrAwait(kUri, 10).has_value());
    std::vector<Json> waited;
    ASSERT_TRUE(store.Close(kUri, [&](const std::vector<Json>& pulls) { waited = pulls; }));
    EXPECT_EQ(waited, std::vector<Json>{10});
    EXPECT_THROW(store.LintedOrAwait(kUri, 11), RpcError) << "not open";
}

TEST(LspDocumentStore, APullForATextWhoseLintFailedIsRefused) {
    DocumentStore store(PositionEncoding::Utf16);
    store.Open(kUri, kText, 1);
    EXPECT_FALSE(store.LintedOrAwait(kUri, 1).has_value());
    const std::optional<LintJob> job = store.NextJob();
    ASSERT_TRUE(job.has_value());
    std::vector<Json> refused;
    store.Fail(*job, [&](const std::vector<Json>& pulls) { refused = pulls; });
    EXPECT_EQ(refused, std::vector<Json>{1});
    // No lint of this text is coming: a pull would wait for ever.
    EXPECT_THROW(store.LintedOrAwait(kUri, 2), RpcError);
    ASSERT_TRUE(store.Change(kUri, WholeText(kText + "Tax=1\n"), 2, Clock::duration::zero()));
    EXPECT_FALSE(store.LintedOrAwait(kUri, 3).has_value()) << "the new text's lint is coming";
}

}  // namespace
}  // namespace vexmor::tool::lsp
