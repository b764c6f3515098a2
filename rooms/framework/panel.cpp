#include "rooms/framework/panel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/gamefields.h"
#include "engine/input.h"

namespace room {

// The lists are static, so tap handlers can hold references into them. The blank mark takes
// position 1, which puts "A" at 2 in the letters and "0" at 2 in Digits0to9.
const std::vector<std::string>& entries(TextList list) {
    static const auto make = [](char first, char last) {
        std::vector<std::string> out{"*"};
        for (char c = first; c <= last; ++c) out.emplace_back(1, c);
        return out;
    };
    static const std::vector<std::string> letters = make('A', 'Z');
    static const std::vector<std::string> lettersToI = make('A', 'I');
    static const std::vector<std::string> digits1to9 = make('1', '9');
    static const std::vector<std::string> digits0to9 = make('0', '9');
    switch (list) {
        case TextList::Letters:
            return letters;
        case TextList::LettersToI:
            return lettersToI;
        case TextList::Digits1to9:
            return digits1to9;
        case TextList::Digits0to9:
            return digits0to9;
    }
    return letters;
}

int& fieldPosition(engine::DisplayObject& field) { return gameFields(field).listPos; }

Panel::Panel() { isVisible = false; }

// The search starts at the parent, so a panel passed in itself yields the panel around it, if
// there is one.
Panel* panelAbove(const engine::DisplayObject& object) {
    for (engine::Group* g = object.parent(); g; g = g->parent()) {
        if (auto* p = dynamic_cast<Panel*>(g)) return p;
    }
    return nullptr;
}

Panel::Panel(std::string flag) : flag_(std::move(flag)) { isVisible = false; }

// The OK button is not a child of the panel, so it has to be shown and hidden separately; arrow
// switches have none.
void Panel::open() {
    isVisible = true;
    if (ok_) ok_->isVisible = true;
}

void Panel::close() {
    isVisible = false;
    if (ok_) ok_->isVisible = false;
}

void Panel::checkField(engine::DisplayObject* field, int target) {
    checked_.emplace_back(field, target);
}

void Panel::answerField(engine::DisplayObject* field, std::string fieldName,
                        AnswerPosition position) {
    // Stores the index that the entry appended below will get, so this must come first. After two
    // checked preset cells, the first answer field records index 2.
    answered_.push_back({checked_.size(), std::move(fieldName), std::move(position)});
    // No position is 0: the field solves nothing until it has its answer.
    checked_.emplace_back(field, 0);
}

std::vector<std::string> Panel::answerFields() const {
    std::vector<std::string> names;
    for (const Answered& a : answered_) names.push_back(a.name);
    return names;
}

std::optional<size_t> Panel::answerOf(size_t checked) const {
    for (size_t i = 0; i < answered_.size(); ++i) {
        if (answered_[i].checked == checked) return i;
    }
    return std::nullopt;
}

engine::Status Panel::setAnswers(const std::vector<std::string>& answers) {
    if (answers.size() != answered_.size()) {
        return engine::Failure{"answers wanted: " + std::to_string(answered_.size()) +
                               ", given: " + std::to_string(answers.size())};
    }
    for (size_t i = 0; i < answers.size(); ++i) {
        const std::optional<int> at = answered_[i].position(answers[i]);
        if (!at) {
            return engine::Failure{"field " + answered_[i].name + ": \"" + answers[i] +
                                   "\" cannot be entered there"};
        }
        checked_[answered_[i].checked].second = *at;
    }
    return {};
}

void Panel::check() {
    if (flag_.empty()) return;
    bool all = true;
    for (const auto& [field, target] : checked_) all = all && gameFields(*field).listPos == target;
    globals().puzzleFlags[flag_] = all;
}

// With length 4, position 4 would become 5 and so wraps to 1. The new position must be stored
// before check reads it.
void Panel::advance(engine::DisplayObject& field, int length,
                    const std::function<void(int)>& present) {
    gameFields(field).listPos =
        gameFields(field).listPos + 1 > length ? 1 : gameFields(field).listPos + 1;
    present(gameFields(field).listPos);
    check();
}

namespace {

std::optional<int> positionOf(const std::vector<std::string>& list, const std::string& answer) {
    const auto it = std::find(list.begin(), list.end(), answer);
    if (it == list.end()) return std::nullopt;
    return static_cast<int>(it - list.begin()) + 1;
}

// Where an arrow built at `rotation` (degrees clockwise; 0 points right) points after 0, 1,
// 2 and 3 quarter turns.
std::vector<std::string> pointing(double rotation) {
    static const char* const directions[] = {"right", "down", "left", "up"};
    std::vector<std::string> out;
    for (int turn = 0; turn < 4; ++turn) {
        // The double modulo keeps the index in 0 to 3 for negative rotations. Built at -90, the
        // first quarter is -1, giving index 3, "up"; the next turns give "right", "down" and
        // "left".
        const long quarter = std::lround(rotation / 90) + turn;
        out.emplace_back(directions[((quarter % 4) + 4) % 4]);
    }
    return out;
}

engine::TapHandler reaction(std::function<void()> step) {
    return [step = std::move(step)](const engine::TapEvent&) {
        step();
        return false;
    };
}

std::unique_ptr<engine::Rect> cell(const std::string& name, double x, double y) {
    auto r = engine::newRoundedRect(x, y, 50, 50, 10);
    r->name = name;
    r->strokeWidth = 2;
    r->strokeColor = cellOutline;
    r->blendMode = engine::Blend::Add;
    gameFields(*r).listPos = 1;
    return r;
}

struct PartBuilder {
    Panel& panel;

    void operator()(const TextField& f) {
        auto t = engine::newText("*", f.x, f.y, 40, true);
        t->name = f.name;
        t->color = f.color;
        gameFields(*t).listPos = 1;
        engine::Text* text = t.get();
        const TextList list = f.list;
        Panel* p = &panel;
        text->onTap = reaction([p, text, list] {
            const auto& e = entries(list);
            p->advance(*text, static_cast<int>(e.size()),
                       [text, &e](int pos) { text->text = e[static_cast<size_t>(pos - 1)]; });
        });
        panel.answerField(text, f.name, [list](const std::string& answer) {
            return positionOf(entries(list), answer);
        });
        panel.insert(std::move(t));
    }
    void operator()(const ColorCell& c) {
        auto r = cell(c.name, c.x, c.y);
        r->fill = cellStart;
        engine::Rect* rect = r.get();
        const auto palette = c.palette;
        Panel* p = &panel;
        rect->onTap = reaction([p, rect, palette] {
            p->advance(*rect, static_cast<int>(palette.size()), [rect, &palette](int pos) {
                rect->fill = palette[static_cast<size_t>(pos - 1)].color;
            });
        });
        std::vector<std::string> names;
        for (const NamedColor& n : palette) names.push_back(n.name);
        panel.answerField(rect, c.name,
                          [names](const std::string& answer) { return positionOf(names, answer); });
        panel.insert(std::move(r));
    }
    void operator()(const PresetCell& c) {
        auto r = cell(c.name, c.x, c.y);
        r->fill = c.fill;
        gameFields(*r).listPos = c.position;
        if (c.checked) panel.checkField(r.get(), c.position);
        panel.insert(std::move(r));
    }
    void operator()(const PictureCell& c) {
        auto r = cell(c.name, c.x, c.y);
        r->fill = {0, 0, 0, 1};
        engine::Rect* rect = r.get();
        panel.insert(std::move(r));
        std::array<engine::Image*, 3> pictures{};
        auto made = c.pictures();
        for (size_t i = 0; i < 3; ++i) {
            made[i]->x = c.x;
            made[i]->y = c.y;
            made[i]->isVisible = false;
            pictures[i] = panel.insert(std::move(made[i]));
        }
        Panel* p = &panel;
        rect->onTap = reaction([p, rect, pictures] {
            p->advance(*rect, 4, [&pictures](int pos) {
                for (engine::Image* img : pictures) img->isVisible = false;
                if (pos > 1) pictures[static_cast<size_t>(pos - 2)]->isVisible = true;
            });
        });
        std::vector<std::string> names{""};  // position 1 shows no picture
        names.insert(names.end(), c.pictureNames.begin(), c.pictureNames.end());
        panel.answerField(rect, c.name, [names](const std::string& answer) {
            return answer.empty() ? std::nullopt : positionOf(names, answer);
        });
    }
    void operator()(const PictureTile& t) {
        std::vector<engine::Image*> pictures;
        for (const std::string& file : t.files) {
            auto img = engine::newImage(file, t.size, t.size, t.x, t.y);
            img->name = t.name;
            gameFields(*img).listPos = 1;
            img->isVisible = pictures.empty();
            pictures.push_back(panel.insert(std::move(img)));
        }
        Panel* p = &panel;
        const int count = static_cast<int>(pictures.size());
        for (engine::Image* img : pictures) {
            img->onTap = reaction([p, pictures, count] {
                p->advance(*pictures.front(), count, [&pictures](int pos) {
                    for (size_t i = 0; i < pictures.size(); ++i) {
                        pictures[i]->isVisible = static_cast<int>(i) + 1 == pos;
                        gameFields(*pictures[i]).listPos = pos;
                    }
                });
            });
        }
        panel.answerField(pictures.front(), t.name, [count](const std::string& answer) {
            for (int picture = 1; picture <= count; ++picture) {
                if (answer == std::to_string(picture)) return std::optional<int>(picture);
            }
            return std::optional<int>();
        });
    }
    void operator()(const Label& l) {
        auto t = engine::newText(l.text, l.x, l.y, l.size, l.bold);
        t->color = l.color;
        panel.insert(std::move(t));
    }
    void operator()(const Shape& s) {
        auto shape = engine::newPolygon(s.x, s.y, s.points);
        shape->rotation = s.rotation;
        panel.insert(std::move(shape));
    }
};

}  // namespace

// The OK button is returned beside the panel, which keeps only a plain pointer to it, so it must
// outlive any open or close. The caller still has to set the flag and the answers.
PuzzleArt buildPanel(const PanelSpec& plan) {
    auto panel = std::make_unique<Panel>();
    panel->insert(engine::newImage("assets/screen.png", plan.width, plan.height, 160, plan.y));
    PartBuilder builder{*panel};
    for (const PanelPart& part : plan.parts) std::visit(builder, part);
    auto ok = engine::newImage("assets/doors/ok.png", 40, 40, plan.ok.x, plan.ok.y);
    ok->isVisible = false;
    panel->setOkButton(ok.get());
    return {std::move(panel), std::move(ok)};
}

PuzzleArt buildSwitches(const SwitchSpec& plan) {
    auto group = std::make_unique<Panel>();
    // The constructor hides a panel, but switches are part of the room from the start.
    group->isVisible = true;
    std::vector<engine::Polygon*> arrows;
    for (const ArrowSwitch& s : plan.switches) {
        auto arrow = engine::newPolygon(s.arrow.x, s.arrow.y, plan.arrow);
        arrow->fill = s.color;
        arrow->rotation = plan.rotation;
        gameFields(*arrow).listPos = 1;
        const double built = plan.rotation;
        group->answerField(arrow.get(), "switch " + s.name, [built](const std::string& answer) {
            return positionOf(pointing(built), answer);
        });
        arrows.push_back(group->insert(std::move(arrow)));
    }
    Panel* p = group.get();
    for (size_t i = 0; i < plan.switches.size(); ++i) {
        const ArrowSwitch& s = plan.switches[i];
        auto area = engine::newRect(s.area.x, s.area.y, s.width, s.height);
        area->name = s.name;
        area->alpha = 0.01;
        engine::Polygon* arrow = arrows[i];
        area->onTap = reaction(
            [p, arrow] { p->advance(*arrow, 4, [arrow](int) { arrow->rotation += 90; }); });
        group->insert(std::move(area));
    }
    return {std::move(group), nullptr};
}

}  // namespace room
