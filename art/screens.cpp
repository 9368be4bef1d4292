/*
 * Builds the reset, about and blank how-to screens, each as a print that is merely seen plus
 * controls that can be tapped, the way back to the menu among them. A print is stacked from pairs
 * of height and drawing in list order, so a card has to come before the text that lies on it.
 * `likeness` flattens both parts into one drawing.
 */
#include "art/screens.h"

#include "art/logo.h"
#include "art/menu.h"
#include "shell/donations.h"

namespace tenfold::art {
namespace {

/// Each drawing at its height, in the middle of the stage.
Drawing centred(std::initializer_list<std::pair<double, Drawing>> rows) {
    Drawing drawing;
    for (const auto& [y, row] : rows) drawing += at({kMiddle, y}, row);
    return drawing;
}

/// Counts in hearts: the prices are the store's.
Button::Design donateButton(const Product& product) {
    // The amount is what follows the underscore in the id. An id without one would be shown whole,
    // as `npos + 1` is 0.
    const std::string_view amount = product.id.substr(product.id.find('_') + 1);
    const double halfWidth = 8 * static_cast<double>(amount.size());
    // Text is reckoned at 16 units a character. For two characters the heart stands at -21 and the
    // amount at 18, which roughly centres the pair on the button.
    const Drawing heart = at({-5 - halfWidth, 0}, image(assets::heart, 30));
    return pill({132, 88}, heart + at({18, 0}, text(amount, kLabel)), kOnCard);
}

Screen::Control wayBack(const SideScreen& side) {
    return {std::string{side.button}, footerPlace(side), footerButton("Menu")};
}

}  // namespace

Drawing Screen::likeness() const {
    Drawing drawing = print;
    // Takes over the look alone and drops the name; looks go on after the print, so that no card
    // covers them.
    for (const Control& control : controls) drawing += at(control.centre, control.design.look);
    return drawing;
}

Screen resetConfirmation() {
    // The answers stand 140 to either side of the middle, which leaves a gap of 40 between them.
    constexpr Size kAnswer{240, 88};
    return {centred({
                {630, card({640, 520})},
                {464, image(assets::restart, 88)},
                {568, text("Reset your progress?", kHeading)},
                {646, text("All fifteen pictures will be hidden again.", kBody)},
                {688, text("This cannot be undone.", kBody)},
            }),
            {{"btn_no", {220, 800}, pill(kAnswer, "Keep it", kOnCard)},
             {"btn_yes", {500, 800}, pill(kAnswer, "Reset", kPrimary)},
             wayBack(kReset)}};
}

Screen aboutScreen() {
    constexpr Type kCredit = kNote.sized(24);
    Screen screen{centred({
                      {kHeaderY, text("About", kHeading)},
                      {422, card({640, 504})},
                      {262, at({}, wordmark(), 0.8)},
                      {358, text("Fifteen little pictures, each hidden in a", kBody)},
                      {400, text("hundred cells and found by logic alone.", kBody)},
                      {460, box({560, 2}, kLine)},
                      {508, text("Set in Manrope by Mikhail Sharanda,", kCredit)},
                      {544, text("under the SIL Open Font License 1.1.", kCredit)},
                      {586, text("Made with SDL2, SDL2_image, SDL2_ttf", kCredit)},
                      {622, text("and nlohmann/json.", kCredit)},
                      {900, card({640, 392})},
                      {768, text("Leave a donation", kHeading.sized(36))},
                      {818, text("A thank-you, in four sizes.", kNote)},
                      {1000, text("Donations unlock nothing, and work only", kNote)},
                      {1038, text("where the device has an app store.", kNote)},
                  }),
                  {wayBack(kAbout)}};
    // Four products stand at 135, 285, 435 and 585, evenly about the middle at 360. A fifth would
    // land at 735, beyond the stage's width of 720.
    for (double x = 135; const Product& product : kProducts) {
        screen.controls.push_back({std::string{product.button}, {x, 900}, donateButton(product)});
        x += 150;
    }
    return screen;
}

// The card spans 170 to 1050, between the heading at 84 and the footer at 1200.
Screen blankHowtoPage() {
    return {centred({{kHeaderY, text("How to play", kHeading)}, {kHowtoCardY, card({640, 880})}}),
            {wayBack(kHowto)}};
}

}  // namespace tenfold::art
