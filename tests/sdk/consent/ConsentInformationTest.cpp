/*
 * Follows consent from the first update to the form and on to permission to request ads, against a
 * simulated service that answers in a later frame. An update finds out whether consent is needed,
 * the form turns Required into Obtained, and reset() takes everything back to Unknown. Controls
 * choose the answers and failures, while the record counts what was shown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Engine.h"
#include "sdk/consent/ConsentForm.h"
#include "sdk/consent/ConsentInformation.h"

namespace {

using sdk::consent::ConsentForm;
using sdk::consent::ConsentInformation;
using sdk::consent::ConsentStatus;
using sdk::consent::FormError;

class ConsentTest : public ::testing::Test {
 protected:
  // Runs an update (and the form when `withForm`) to its answer; the answer's error, if any.
  std::optional<FormError> update() {
    std::optional<FormError> error;
    bool answered = false;
    ConsentInformation::update({}, [&](std::optional<FormError> e) {
      answered = true;
      error = e;
    });
    EXPECT_FALSE(answered) << "never inside the call";
    engine.runFrames(1, 0.1);
    EXPECT_TRUE(answered);
    // An empty optional means success, so the tests write EXPECT_FALSE(update()) for an update
    // that worked.
    return error;
  }
  std::optional<FormError> form() {
    std::optional<FormError> error;
    ConsentForm::loadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { error = e; });
    engine.runFrames(1, 0.1);
    return error;
  }
  eng::Engine engine;
};

TEST_F(ConsentTest, UpdateGivesRequiredOrNotRequired) {
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  EXPECT_FALSE(update());
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
  // Knowing that consent is required is not enough for ads; the form must be answered first, or a
  // later update must find that none is required.
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  ConsentInformation::controls().consentRequired = false;
  EXPECT_FALSE(update());
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::NotRequired);
  EXPECT_TRUE(ConsentInformation::canRequestAds());
  EXPECT_EQ(ConsentInformation::record().updates, 2);
  ASSERT_TRUE(ConsentInformation::record().lastParameters);
  EXPECT_FALSE(ConsentInformation::record().lastParameters->tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, FormAnswerIsKeptUntilAReset) {
  update();
  EXPECT_FALSE(form());
  EXPECT_EQ(ConsentInformation::record().consentFormsShown, 1);
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::canRequestAds());
  update();
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained) << "the stored answer stands";
  EXPECT_FALSE(form());
  EXPECT_EQ(ConsentInformation::record().consentFormsShown, 1) << "no form once obtained";
  ConsentInformation::reset();
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  // The reset removed the stored answer, so the same update that left Obtained in place above now
  // asks for consent again.
  update();
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentTest, FailuresAndRefusalAreAnswered) {
  ConsentInformation::controls().updateFails = true;
  EXPECT_TRUE(update());
  ConsentInformation::controls().updateFails = false;
  update();
  ConsentInformation::controls().formFails = true;
  EXPECT_TRUE(form());
  ConsentInformation::controls().formFails = false;
  ConsentInformation::controls().userConsents = false;
  // A refusal is not an error: the form reports success, but the status stays Required and ads
  // stay blocked. Callers have to check canRequestAds() and not just the error.
  EXPECT_FALSE(form());
  EXPECT_FALSE(ConsentInformation::canRequestAds());
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
  // This control overrides the status worked out so far, and its number is passed on unchanged.
  ConsentInformation::controls().reportedStatus = 7;
  EXPECT_EQ(static_cast<int>(ConsentInformation::consentStatus()), 7);
}

TEST_F(ConsentTest, PrivacyOptionsFormNeedsAnUpdateFirst) {
  std::optional<FormError> error;
  // No update has been made yet, so the form is answered with an error instead of being shown.
  ConsentForm::showPrivacyOptionsForm([&](std::optional<FormError> e) { error = e; });
  engine.runFrames(1, 0.1);
  EXPECT_TRUE(error);
  update();
  bool answered = false;
  ConsentForm::showPrivacyOptionsForm([&](std::optional<FormError> e) {
    answered = true;
    error = e;
  });
  engine.runFrames(1, 0.1);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(error);
  // The count is 1 after two calls, because the refused first one showed no form.
  EXPECT_EQ(ConsentInformation::record().privacyOptionsFormsShown, 1);
}

}  // namespace
