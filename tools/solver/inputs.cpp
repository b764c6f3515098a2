#include "tools/solver/inputs.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/gamefields.h"
#include "engine/input.h"
#include "rooms/framework/numpad.h"
#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"
#include "rooms/framework/sorting.h"
#include "rooms/framework/stateroom.h"
#include "tools/solver/clues.h"

namespace solver {
namespace {

using engine::Bounds;
using engine::DisplayObject;
using engine::Point;

// Taps on a field go round its list at most this often while learning how it steps.
constexpr int longestList = 100;

// An object wholly off screen comes back with its edges crossed: in an area from 0 to 320, one
// spanning 330 to 400 gives xMin 330 and xMax 320. Callers must therefore ask hasArea before they
// use the centre.
Bounds onScreen(const DisplayObject& o) {
    const Bounds b = o.contentBounds();
    const Bounds c = engine::contentArea();
    return {std::max(b.xMin, c.xMin), std::max(b.yMin, c.yMin), std::min(b.xMax, c.xMax),
            std::min(b.yMax, c.yMax)};
}

bool hasArea(const Bounds& b) { return b.xMax > b.xMin && b.yMax > b.yMin; }

Point centre(const Bounds& b) { return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}; }

// Climbs from the object to the root, putting each child index in front, so the first child of the
// root's third child gives {2, 0}. The object must lie under the root, or the climb runs out of
// parents; the root itself gives an empty path.
Path pathOf(const DisplayObject& o, const engine::Group& root) {
    Path path;
    for (const DisplayObject* at = &o; at && at != &root; at = at->parent()) {
        const auto& siblings = at->parent()->children();
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == at) path.insert(path.begin(), static_cast<int>(i));
        }
    }
    return path;
}

// The reverse of pathOf, used to find a panel again after a replay, when an old pointer can't be
// relied on. Gives null when the path passes through something that is not a group or names a
// child that is not there.
DisplayObject* atPath(engine::Group& root, const Path& path) {
    DisplayObject* at = &root;
    for (int i : path) {
        if (at->kind() != engine::Kind::Group) return nullptr;
        const auto& children = static_cast<engine::Group*>(at)->children();
        if (i < 0 || static_cast<size_t>(i) >= children.size()) return nullptr;
        at = children[static_cast<size_t>(i)].get();
    }
    return at;
}

// The room's two keys lead out of the room or only show a hint: neither is an input.
bool isRoomKey(const DisplayObject& o) {
    return o.name == "homeKey" || (o.kind() == engine::Kind::Image &&
                                   static_cast<const engine::Image&>(o).path == "assets/hint.png");
}

// Only direct children of the pad count, and without a pad nothing does.
bool isPadKey(const DisplayObject& o, const numpad::Pad* pad) {
    return pad && o.parent() == pad &&
           (gameFields(o).Type == "number" || gameFields(o).Type == "enter");
}

bool isSortingPicture(const DisplayObject& o, const room::SortingProgress* sorting) {
    return sorting && std::find(sorting->pictures.begin(), sorting->pictures.end(), &o) !=
                          sorting->pictures.end();
}

// Points that run each row of a state: the middle of its rectangle, clipped to the picture
// and the screen, and where that middle lies in an earlier row's rectangle (which would
// win), also the point nearest it that lies in this rectangle alone.
void rowPoints(const room::Steps& rows, int state, const Bounds& picture, std::vector<Point>& out) {
    // Holds the whole rectangles of this state's rows so far, not the clipped ones, in the order
    // of the rows.
    std::vector<room::HitRect> earlier;
    const auto inEarlier = [&earlier](Point p) {
        return std::any_of(earlier.begin(), earlier.end(),
                           [p](const room::HitRect& r) { return r.contains(p.x, p.y); });
    };
    for (const room::Step& row : rows) {
        if (row.state != state) continue;
        const room::HitRect c{
            std::max(row.rect.x1, picture.xMin), std::min(row.rect.x2, picture.xMax),
            std::max(row.rect.y1, picture.yMin), std::min(row.rect.y2, picture.yMax)};
        if (c.x2 > c.x1 && c.y2 > c.y1) {
            const Point middle{(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2};
            out.push_back(middle);
            // The covered middle stays in the list and the free point is added to it. The search
            // samples the centres of a 16 by 16 grid: a rectangle 160 wide is tried at 5, 15 and
            // so on up to 155. When every sample is covered, no second point is added.
            if (inEarlier(middle)) {
                constexpr int cells = 16;
                std::optional<Point> best;
                double bestDistance = 0;
                for (int i = 0; i < cells; ++i) {
                    for (int j = 0; j < cells; ++j) {
                        const Point p{c.x1 + (c.x2 - c.x1) * (i + 0.5) / cells,
                                      c.y1 + (c.y2 - c.y1) * (j + 0.5) / cells};
                        if (!c.contains(p.x, p.y) || inEarlier(p)) continue;
                        const double d = std::hypot(p.x - middle.x, p.y - middle.y);
                        // Strictly nearer, so of two equally near points the first found stays and
                        // the result is the same on each run.
                        if (!best || d < bestDistance) {
                            best = p;
                            bestDistance = d;
                        }
                    }
                }
                if (best) out.push_back(*best);
            }
        }
        earlier.push_back(row.rect);
    }
}

// The point of a rectangle (x1, x2, y1, y2) a drop aims at: its middle, kept on screen.
Point zoneMiddle(const room::HitRect& z) {
    // Clipping comes before halving: with the screen starting at 0, a zone from -40 to 100 is
    // aimed at 50, not 30.
    const Bounds c = engine::contentArea();
    return {(std::max(z.x1, c.xMin) + std::min(z.x2, c.xMax)) / 2,
            (std::max(z.y1, c.yMin) + std::min(z.y2, c.yMax)) / 2};
}

// The pad's code typed on its keys, then enter; nothing while a key is off screen.
std::optional<Input> typeCode(const numpad::Pad& pad) {
    const auto keyCentre = [&pad](const std::string& type,
                                  const std::string& id) -> std::optional<Point> {
        for (const auto& k : pad.children()) {
            if (gameFields(*k).Type != type || (type == "number" && gameFields(*k).ID != id))
                continue;
            const Bounds b = onScreen(*k);
            const Bounds whole = k->contentBounds();
            if (!hasArea(b) || b.xMin != whole.xMin || b.xMax != whole.xMax) return std::nullopt;
            return centre(b);
        }
        return std::nullopt;
    };
    Input in{Input::Kind::Code, {}, {}, {}};
    for (char digit : pad.code()) {
        const auto at = keyCentre("number", std::string(1, digit));
        if (!at) return std::nullopt;
        in.commands.push_back(tapCommand(at->x, at->y));
    }
    const auto enter = keyCentre("enter", "");
    if (!enter) return std::nullopt;
    in.commands.push_back(tapCommand(enter->x, enter->y));
    return in;
}

// Positions come in the order of checkedFields, so an index means the same field in each reading;
// probe compares readings by index and stores that index.
std::vector<int> listPositions(const room::Panel& panel) {
    std::vector<int> out;
    for (const auto& [field, target] : panel.checkedFields())
        out.push_back(gameFields(*field).listPos);
    return out;
}

}  // namespace

// The clock is checked before each wait, so nothing is added when nothing moves, and after the
// third wait it returns even if something still does. The waits are recorded because a later
// replay must let the same time pass.
void waitWhileMoving(RoomPlay& play, std::vector<std::string>& commands) {
    for (int i = 0; i < 3 && play.where() == Where::InRoom; ++i) {
        if (play.engine().clock().activeCount() == 0) return;
        commands.push_back(waitCommand(1000));
        play.run(commands.back());
    }
}

InputFinder::Found InputFinder::collect(RoomPlay& play) {
    Found found;
    engine::Engine& e = play.engine();
    if (e.native().alertOpen()) {
        // An open alert takes every touch: its buttons are all there is.
        const auto& buttons = e.native().alerts().back().buttons;
        for (size_t b = 1; b <= buttons.size(); ++b) {
            found.inputs.push_back({Input::Kind::Alert, {"alert " + std::to_string(b)}, {}, {}});
        }
        return found;
    }

    engine::Group& root = e.sceneLayer();
    const auto* stateRoom = dynamic_cast<const room::StateRoom*>(play.roomScene());
    // The room's own sort: its pictures and zones are the plan's.
    const auto* planned = dynamic_cast<const room::PlannedRoom*>(play.roomScene());
    const room::SortingProgress* sorting = planned ? planned->sorting() : nullptr;
    // The room's own pad: its code is what the room was built with.
    const numpad::Pad* roomPad = stateRoom ? stateRoom->numPad() : nullptr;
    bool padSeen = false;
    std::set<room::Panel*> panelsWithFields;

    // A tap enters part of an answer when anything under it takes one (a panel's field
    // beneath a row of the room, too).
    const auto tap = [&](Point p) {
        std::optional<room::Answer> enters;
        for (auto kind : {engine::HandlerKind::Tap, engine::HandlerKind::Touch}) {
            for (const engine::Receiver& got : engine::receiversAt(root, p.x, p.y, kind)) {
                if (!enters && planned) enters = answerAt(*planned, *got.object);
            }
        }
        found.inputs.push_back({Input::Kind::Tap, {tapCommand(p.x, p.y)}, {}, enters});
    };
    // Topmost first, as a touch is offered.
    const auto visit = [&](const auto& self, const DisplayObject& o) -> void {
        if (!o.isVisible) return;
        if (o.kind() == engine::Kind::Group) {
            const auto& children = static_cast<const engine::Group&>(o).children();
            for (auto c = children.rbegin(); c != children.rend(); ++c) self(self, **c);
        }
        if (!o.onTouch && !o.onTap) return;
        if (isRoomKey(o)) return;
        const Bounds b = onScreen(o);
        if (!hasArea(b)) return;
        const Point middle = centre(b);

        if (isPadKey(o, roomPad)) {
            padSeen = true;
            return;
        }
        if (isSortingPicture(o, sorting)) {
            for (const room::HitRect& zone : {sorting->left, sorting->right}) {
                const Point to = zoneMiddle(zone);
                const double distance = std::hypot(to.x - middle.x, to.y - middle.y);
                // Short steps, so that the picture stays under the finger all the way.
                const int moves = std::max(1, static_cast<int>(std::ceil(distance / 10)));
                found.inputs.push_back({Input::Kind::Drag,
                                        {dragCommand(middle.x, middle.y, to.x, to.y, moves)},
                                        {},
                                        room::sortingAnswer()});
            }
            return;
        }
        if (stateRoom && stateRoom->rows() && o.kind() == engine::Kind::Image) {
            const auto& states = stateRoom->states();
            const auto it = std::find(states.begin(), states.end(), &o);
            if (it != states.end()) {
                std::vector<Point> points;
                rowPoints(*stateRoom->rows(), static_cast<int>(it - states.begin()) + 1, b, points);
                for (Point p : points) tap(p);
                return;
            }
        }
        if (room::Panel* panel = room::panelAbove(o)) {
            const ProbeKey key{pathOf(*panel, root), middle.x, middle.y};
            const auto known = probes_.find(key);
            if (known == probes_.end()) {
                found.unprobed.push_back(key);
                return;
            }
            if (known->second.steps) {
                panelsWithFields.insert(panel);
                return;
            }
        }
        tap(middle);
    };
    visit(visit, root);

    if (padSeen) {
        if (auto code = typeCode(*roomPad)) {
            code->enters = room::padCodeAnswer();
            found.inputs.push_back(*code);
        }
    }
    for (room::Panel* panel : panelsWithFields) {
        const Path path = pathOf(*panel, root);
        bool allSet = true;
        for (const auto& [key, probe] : probes_) {
            if (std::get<0>(key) != path || !probe.steps) continue;
            const auto& [field, target] = panel->checkedFields()[probe.field];
            allSet = allSet && gameFields(*field).listPos == target;
        }
        if (!allSet) {
            found.inputs.push_back(
                {Input::Kind::PanelFields,
                 {},
                 path,
                 planned ? std::optional(room::panelAnswer(panelIndex(*planned, *panel)))
                         : std::nullopt});
        }
    }

    // The same commands twice are one input.
    std::vector<Input> unique;
    for (Input& in : found.inputs) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&in](const Input& u) {
            return u.commands == in.commands && u.panel == in.panel && u.kind == in.kind;
        });
        if (!seen) unique.push_back(std::move(in));
    }
    found.inputs = std::move(unique);
    return found;
}

// Leaves the room changed by its taps, so the caller has to replay before using the play again.
// Each early return gives a probe whose steps is false, making the point a plain tap.
InputFinder::Probe InputFinder::probe(RoomPlay& play, const ProbeKey& key) {
    Probe result;
    auto* panel = dynamic_cast<room::Panel*>(atPath(play.engine().sceneLayer(), std::get<0>(key)));
    if (!panel || panel->checkedFields().empty()) return result;
    const std::string tap = tapCommand(std::get<1>(key), std::get<2>(key));
    const std::vector<int> before = listPositions(*panel);

    play.run(tap);
    std::vector<int> now = listPositions(*panel);
    std::vector<size_t> changed;
    for (size_t i = 0; i < before.size(); ++i) {
        if (now[i] != before[i]) changed.push_back(i);
    }
    // No field changed means the tap does something else; several changed means the fields can't
    // be set one at a time.
    if (changed.size() != 1) return result;
    const size_t field = changed.front();
    const auto othersAlone = [&before, field](const std::vector<int>& positions) {
        for (size_t i = 0; i < before.size(); ++i) {
            if (i != field && positions[i] != before[i]) return false;
        }
        return true;
    };

    // Round the list, and one tap beyond: a field that steps alone never moves another
    // field on the way, not even when it comes round.
    int taps = 1;
    // The first tap is already counted. A field going 2, 3, 0, 1, 2 leaves the loop with taps at
    // 4, the length of its round.
    while (now[field] != before[field] && taps < longestList) {
        if (play.where() != Where::InRoom) return result;
        play.run(tap);
        ++taps;
        now = listPositions(*panel);
        if (!othersAlone(now)) return result;
    }
    // True only when the limit of taps ran out before the field came round.
    if (now[field] != before[field]) return result;
    if (play.where() != Where::InRoom) return result;
    // This extra tap is not counted in the length. It must move the field again and leave the
    // others as they were.
    play.run(tap);
    now = listPositions(*panel);
    if (!othersAlone(now) || now[field] == before[field]) return result;
    return {true, field, taps};
}

// Probes are kept between calls, so a point is tried out once and later states reuse the answer.
// The key holds a path and a point but no room, so what is learned fits one room only.
std::vector<Input> InputFinder::inputsAt(RoomPlay& play, const std::vector<std::string>& commands) {
    play.replay(commands);
    Found found = collect(play);
    if (found.unprobed.empty()) return found.inputs;
    for (const ProbeKey& key : found.unprobed) {
        play.replay(commands);
        probes_[key] = probe(play, key);
    }
    play.replay(commands);
    return collect(play).inputs;
}

// The returned list holds just what was run, so adding it to the commands that led here leads to
// the new state on replay.
std::vector<std::string> InputFinder::apply(RoomPlay& play, const Input& input) {
    std::vector<std::string> ran;
    if (input.kind == Input::Kind::PanelFields) {
        auto* panel = dynamic_cast<room::Panel*>(atPath(play.engine().sceneLayer(), input.panel));
        for (const auto& [key, probe] : probes_) {
            if (!panel || std::get<0>(key) != input.panel || !probe.steps) continue;
            const auto& [field, target] = panel->checkedFields()[probe.field];
            const std::string tap = tapCommand(std::get<1>(key), std::get<2>(key));
            // With the field on 1, the target 3 and steps of one, two taps are run. The length
            // bounds the loop, since after a full round the field is back where it began. A second
            // point that steps the same field finds it on target and adds no tap.
            for (int i = 0; i < probe.length && gameFields(*field).listPos != target; ++i) {
                if (play.where() != Where::InRoom) return ran;
                ran.push_back(tap);
                play.run(tap);
            }
        }
    } else {
        for (const std::string& c : input.commands) {
            // An earlier command may have led out of the room; the rest are then dropped, and the
            // list ends with the one that left.
            if (play.where() != Where::InRoom) return ran;
            ran.push_back(c);
            play.run(c);
        }
    }
    waitWhileMoving(play, ran);
    return ran;
}

}  // namespace solver
