// The message catalogues as the app reads them: the compiled .mo files of
// po/, plural forms by each catalogue's own rule, {0} placeholders, and the
// English source wherever a catalogue has nothing.
#include "platform/core/MoCatalogue.h"
#include "platform/core/PluralRule.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/Translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

class TranslationTest : public ::testing::Test {
protected:
    // The chosen language is static state that outlives the test, so it is put back for the next
    // one. TearDown runs before the members are destroyed, while the services are still in place.
    void TearDown() override { Translation::SetLanguage(Translation::SOURCE_LANGUAGE); }

    // Must be declared before services, which is given a pointer to it: members are destroyed in
    // reverse order, so the reader outlives its user.
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{
        ScopedServices::CurrentWith([this](Services::Set& set) { set.resources = &resources; })};
};

TEST_F(TranslationTest, PluralsAndPlaceholdersFollowEachLanguage) {
    // For lessons, {0} is the count and {1} the extra argument "2". Spanish with n = 12 picks the
    // plural form and gives "2/12 lecciones".
    struct Case {
        const char* language;
        long n;
        const char* points;   // "{0} point" / "{0} points"
        const char* lessons;  // "{1}/{0} lesson(s)" with 2 passed: the order of the placeholders changes
        const char* sum;      // "{0} plus {1} is {2}."
    } cases[] = {
        {"en", 1, "1 point", "2/1 lesson", "7 plus 5 is 12."},
        {"en", 0, "0 points", "2/0 lessons", "7 plus 5 is 12."},
        {"de", 1, "1 Punkt", "2/1 Übung", "7 plus 5 ist 12."},
        {"de", 0, "0 Punkte", "2/0 Übungen", "7 plus 5 ist 12."},
        // French counts 0 and 1 as one.
        {"fr", 0, "0 point", "2/0 leçon", "7 plus 5 égale 12."},
        {"fr", 2, "2 points", "2/2 leçons", "7 plus 5 égale 12."},
        {"es", 1, "1 punto", "2/1 lección", "7 más 5 es 12."},
        {"es", 12, "12 puntos", "2/12 lecciones", "7 más 5 es 12."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        ASSERT_TRUE(Translation::SetLanguage(c.language));
        EXPECT_EQ(Translation::Language(), c.language);
        // TrN picks the form by n and also fills {0} with n itself; further arguments start at
        // {1}, as the next check shows.
        EXPECT_EQ(TrN("{0} point", "{0} points", c.n), c.points);
        EXPECT_EQ(TrN("{1}/{0} lesson", "{1}/{0} lessons", c.n, {"2"}), c.lessons);
        EXPECT_EQ(Format(Tr("{0} plus {1} is {2}."), {"7", "5", "12"}), c.sum);
    }
}

TEST_F(TranslationTest, ALanguageWithoutACatalogueFallsBackToEnglishNeverToNothing) {
    ASSERT_TRUE(Translation::SetLanguage("de"));
    const int generation = Translation::Generation();
    EXPECT_EQ(Tr("Check"), "Prüfen");
    EXPECT_EQ(Tr("A text no catalogue has"), "A text no catalogue has");
    // The fallback text still goes through plural choice and placeholder filling: 3 takes the
    // second English form and becomes "3 things".
    EXPECT_EQ(TrN("{0} thing", "{0} things", 3), "3 things");

    // False does not mean that nothing changed: the language moves from German to English and the
    // generation changes with it, so text made under the old generation can be told apart.
    EXPECT_FALSE(Translation::SetLanguage("pt"));
    EXPECT_EQ(Translation::Language(), "en");
    EXPECT_NE(Translation::Generation(), generation);
    EXPECT_EQ(Tr("Check"), "Check");
    EXPECT_FALSE(Translation::SetLanguage("../settings/cipher")) << "no path out of the catalogue folder";
    EXPECT_EQ(Tr("Check"), "Check");
}

TEST_F(TranslationTest, TheDeviceLanguageIsTheFirstPreferredOneWithACatalogue) {
    // Region, encoding and modifier are ignored, after '_' as well as '-'. In the second case pt
    // has no catalogue, so fr-CA wins as the next in order, although de would match too.
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    } cases[] = {
        {{"de_AT.UTF-8"}, "de"}, {{"pt_BR.UTF-8", "fr-CA", "de"}, "fr"},
        {{"es_ES@euro"}, "es"},  {{"C", "POSIX"}, "en"},
        {{"ja"}, "en"},          {{}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(Translation::Choose(c.preferred), c.chosen) << c.preferred.size();
    // The source language is listed too, and the order is part of what is checked.
    EXPECT_EQ(Translation::Available(), (std::vector<std::string>{"en", "de", "es", "fr"}));
}

TEST(PluralRuleTest, EvaluatesTheRulesCataloguesUse) {
    // Each list holds the expected form for the numbers in ns, position by position. In the Polish
    // rule 22 gives form 1, because 22 % 10 is 2 and 22 % 100 is at least 20, while 11 falls
    // through to form 2. The last rule relies on integer division: 5/2*2 is 4, not 5, so the
    // result is 1.
    struct Case {
        const char* rule;
        std::vector<unsigned long> indexFor0To5And11And22;
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1, 1, 1}},
        {"nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1, 1, 1}},
        {"nplurals=1; plural=0;", {0, 0, 0, 0, 0, 0, 0, 0}},
        // Polish and Russian: three forms.
        {"plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {2, 0, 1, 1, 1, 2, 2, 1}},
        {"plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {2, 0, 1, 1, 1, 2, 2, 1}},
        {"plural=!(n/2*2==n);", {0, 1, 0, 1, 0, 1, 1, 0}},
    };
    const unsigned long ns[] = {0, 1, 2, 3, 4, 5, 11, 22};
    for (const Case& c : cases) {
        const PluralRule rule = PluralRule::Parse(c.rule);
        // Several of the rules leave out nplurals, so a rule has to be valid without it.
        ASSERT_TRUE(rule.Valid()) << c.rule;
        for (std::size_t i = 0; i < std::size(ns); ++i)
            EXPECT_EQ(rule.Index(ns[i]), c.indexFor0To5And11And22[i]) << c.rule << " n=" << ns[i];
    }
}

TEST(PluralRuleTest, ARuleThatDoesNotParseIsEnglishs) {
    // This text is well formed, but it is expected to be refused all the same: the parser has to
    // limit how deeply parentheses nest.
    const std::string deep = std::string(200, '(') + "n" + std::string(200, ')');
    for (const std::string& text : {std::string("plural=n +"), std::string("plural=(n > 1"),
                                    std::string("plural=m"), std::string("plural=n ! 1"), deep}) {
        const PluralRule rule = PluralRule::Parse(text);
        EXPECT_FALSE(rule.Valid()) << text;
        // An invalid rule can still be asked for an index and then answers as English does: form 0
        // for one, form 1 for two.
        EXPECT_EQ(rule.Index(1), 0u);
        EXPECT_EQ(rule.Index(2), 1u);
    }
    // The English fallback would give 1 for 5, so the 0 shows that the rule itself was evaluated.
    EXPECT_EQ(PluralRule::Parse("plural=n/0").Index(5), 0u) << "division by zero gives 0, not a crash";
}

TEST(MoCatalogueTest, AFileCutShortOrNotACatalogueIsRefused) {
    const Result<std::string> german = FileResourceReader(ORVANE_RESOURCE_DIR).ReadText("locale/de");
    ASSERT_TRUE(german) << german.ErrorMessage();
    // The full file must parse first; only then do the refusals below come from the cut and not
    // from a bad catalogue.
    Result<MoCatalogue> whole = MoCatalogue::Parse(*german);
    ASSERT_TRUE(whole) << whole.ErrorMessage();
    EXPECT_EQ(whole->Header("Language"), "de");
    // Find returns a null pointer for an unknown text, so this has to stop the test before the
    // next line dereferences it.
    ASSERT_NE(whole->Find("Check"), nullptr);
    EXPECT_EQ(*whole->Find("Check"), "Prüfen");
    // The lengths stop at different depths: no bytes, less than the four-byte magic number, inside
    // the 28-byte header, and past the header but with half the file gone.
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{20}, german->size() / 2})
        EXPECT_FALSE(MoCatalogue::Parse(std::string_view(*german).substr(0, length))) << length;
    EXPECT_FALSE(MoCatalogue::Parse("{\"not\": \"a catalogue\"}"));
}

}  // namespace
}  // namespace Orvane
