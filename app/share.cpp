/*
 * Joins the recommendation text and both store links into one message and hands it to the mail or
 * the text message popup.
 */
#include "app/share.h"

#include <string>

#include "app/globals.h"
#include "engine/engine.h"

namespace share {

void answerShare(int button) {
    const Globals& g = globals();
    const std::string body = g.gameRecommText + g.googlePlayLink + " - " + g.iTunesLink;
    engine::Native& native = engine::Engine::current().native();
    if (button == 1) native.showMailPopup("", "Game Recommendation", body);
    if (button == 2) native.showSmsPopup(body);
}

}  // namespace share
