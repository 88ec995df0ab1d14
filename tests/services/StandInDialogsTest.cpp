/*
 * Drives the mock rating prompt and the mock consent dialog through their own methods and reads
 * their state back. Both stay open until the test answers them, so what each step expects depends
 * on the answers given before it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "services/gdpr/DGPRProviderMock.h"
#include "services/rating/RateUs.h"

using Tolvek::DGPRProviderMock;
using Tolvek::ProviderKind;
using Tolvek::RateUs;

TEST(StandInRateUs, ShownOnlyWhenAllowedAndNotYetRated) {
    RateUs rate(ProviderKind::Mock);
    EXPECT_FALSE(rate.ShowRateUs());
    EXPECT_FALSE(rate.IsMockPromptShowing());

    rate.SetMockPromptAllowed(true);
    EXPECT_TRUE(rate.ShowRateUs());
    // An open prompt is not stacked by a second victory.
    EXPECT_FALSE(rate.ShowRateUs());
    // A refusal closes the prompt without counting as a rating, so the next ShowRateUs opens it
    // again.
    rate.AnswerMockPrompt(false);
    EXPECT_FALSE(rate.IsMockPromptShowing());

    EXPECT_TRUE(rate.ShowRateUs());
    rate.AnswerMockPrompt(true);
    EXPECT_FALSE(rate.ShowRateUs());
}

TEST(StandInConsent, WithdrawOffersTheDialogOnlyWhileThereIsConsentToTake) {
    struct Case {
        std::optional<bool> applicable;
        bool given;
        std::optional<bool> reported;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false},
                          Case{false, true, false}, Case{std::nullopt, true, std::nullopt}}) {
        // A new mock for each row, because a dialog left open by one row would spoil the next.
        DGPRProviderMock gdpr;
        gdpr.SetApplicable(c.applicable);
        gdpr.SetConsentGiven(c.given);
        EXPECT_EQ(gdpr.IsGdprApplicable(), c.reported);
        gdpr.RevokeGdprConsent();
        // The dialog opens only for a reported true; nullopt falls back to false through value_or.
        EXPECT_EQ(gdpr.IsDialogShowing(), c.reported.value_or(false));
    }

    DGPRProviderMock gdpr;
    gdpr.RevokeGdprConsent();
    // The answer means "withdraw": false keeps the consent, true removes it, after which the
    // reported value is false and not nullopt.
    gdpr.AnswerDialog(false);
    EXPECT_TRUE(gdpr.IsConsentGiven());
    gdpr.RevokeGdprConsent();
    gdpr.AnswerDialog(true);
    EXPECT_FALSE(gdpr.IsConsentGiven());
    EXPECT_EQ(gdpr.IsGdprApplicable(), false);
    EXPECT_FALSE(gdpr.IsDialogShowing());
}
