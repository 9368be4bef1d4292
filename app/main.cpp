/*
 * Sets the game up and runs it. The stage is built first, because the window, the billing clock
 * and the loop all work with it, and so it is also the last to be destroyed. The root clip gets
 * the full timeline and the services, and then the loop runs until it returns or throws.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "art/artwork.h"
#include "build_settings.h"
#include "platform/billing_services.h"
#include "platform/file_storage.h"
#include "platform/main_loop.h"
#include "platform/window.h"
#include "shell/variablen.h"

namespace tenfold {
namespace {

void trace(std::string_view line) {
    // A string_view need not end in a zero byte, so its length is passed as the precision, which
    // printf wants as an int.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::unique_ptr<BillingService> billingService(Clock& clock) {
    if (kBilling == "sandbox") return std::make_unique<SandboxBilling>(clock);
    return std::make_unique<NoBilling>();
}

void play() {
    Stage stage{art::kStage};
    Window window{"Tenfold", art::assets::icon, stage, art::kPaper};
    FileStorage storage{dataFolder("tenfold"), trace};
    const auto billing = billingService(stage.clock());

    const Services services{storage, *billing, std::string{kStorePublicKey}, trace};
    stage.show(std::make_unique<Variablen>(art::mainTimeline(), services));
    MainLoop{stage, window}.run();
}

}  // namespace
}  // namespace tenfold

int main(int /*argc*/, char** /*argv*/) {
    std::signal(SIGPIPE, SIG_IGN);  // A trace line that nobody reads is no reason to die.
    try {
        tenfold::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tenfold: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
