/*
 * Feeds a table of screen situations to the function that decides what one press of the back key
 * does, and compares the single answer for each. The decision depends on a plain context struct,
 * so no world or windows are needed. Many rows set two conditions at once to pin down which of
 * them wins.
 */
#include <gtest/gtest.h>

#include "ui/windows/BackKeyRules.h"

namespace {

using Enums::LevelState;
using UI::Windows::BackKeyAction;
using UI::Windows::BackKeyContext;

BackKeyContext Main() {
    BackKeyContext c;
    c.mainWindowOpen = true;
    return c;
}

TEST(BackKeyRules, OnePressOneAnswer) {
    // The context is taken by value, so each row changes its own copy and rows cannot affect one
    // another.
    const auto with = [](BackKeyContext c, auto change) {
        change(c);
        return c;
    };
    const struct {
        const char* name;
        BackKeyContext context;
        BackKeyAction expected;
    } cases[] = {
        {"main screen", Main(), BackKeyAction::OpenExitPopup},
        {"a popup over the main screen (settings closes only, exit answers no)",
         with(Main(), [](auto& c) { c.popupOpen = true; }), BackKeyAction::TopPopup},
        {"in play", with({}, [](auto& c) { c.levelState = LevelState::Started; }),
         BackKeyAction::PauseLevel},
        {"paused: the pause popup resumes",
         with({},
              [](auto& c) {
                  c.levelState = LevelState::Paused;
                  c.popupOpen = true;
              }),
         BackKeyAction::TopPopup},
        {"ad break",
         with({},
              [](auto& c) {
                  // A started level alone would answer PauseLevel; the ad break flag has to
                  // override it.
                  c.levelState = LevelState::Started;
                  c.adBreakOpen = true;
              }),
         BackKeyAction::Nothing},
        {"ad over a popup",
         with(Main(),
              [](auto& c) {
                  // An open popup alone would answer TopPopup, so this row puts a showing ad ahead
                  // of popups.
                  c.popupOpen = true;
                  c.adShowing = true;
              }),
         BackKeyAction::Nothing},
        {"tutorial popup",
         with({},
              [](auto& c) {
                  c.levelState = LevelState::Started;
                  c.tutorialPopupOpen = true;
              }),
         BackKeyAction::Nothing},
        {"victory screen", with({}, [](auto& c) { c.levelState = LevelState::Win; }),
         BackKeyAction::Nothing},
        {"daily screen over a loaded level", BackKeyContext{}, BackKeyAction::Nothing},
        {"web page: no exit popup", with(Main(), [](auto& c) { c.canQuit = false; }),
         BackKeyAction::Nothing},
    };
    // The row's name is printed on failure, and EXPECT lets the remaining rows run.
    for (const auto& c : cases) EXPECT_EQ(DecideBackKey(c.context), c.expected) << c.name;
}

}  // namespace
