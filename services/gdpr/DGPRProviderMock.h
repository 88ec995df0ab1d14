#pragma once

#include "services/gdpr/IGDPR.h"

namespace Tolvek {

// Without the SDK the rules apply and consent was given unless a run says otherwise, so the
// withdraw button can be tried. Withdrawing opens a stand-in dialog; confirming it takes the
// consent back, after which there is nothing left to withdraw.
class DGPRProviderMock final : public IGDPR {
public:
    void Init() override {}
    // False once consent is not given; empty when applicability is unknown.
    std::optional<bool> IsGdprApplicable() override;
    void RevokeGdprConsent() override;

    void SetApplicable(std::optional<bool> applicable) { applicable_ = applicable; }
    void SetConsentGiven(bool given) { given_ = given; }
    bool IsConsentGiven() const { return given_; }
    bool IsDialogShowing() const { return dialog_; }
    // The dialog's buttons; nothing happens when it is not open.
    void AnswerDialog(bool withdraw);

private:
    std::optional<bool> applicable_ = true;
    bool given_ = true;
    bool dialog_ = false;
};

}  // namespace Tolvek
