#include "app/gamesettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "app/gamerooms.h"

namespace {
GameSettings shared;

constexpr const char* knownMembers[] = {"soundOn", "lastLevelOpened", "latesthighlight",
                                        "ratedUsOnAppStore", "ratedUsCount"};

// Notes what of one member was not as the game writes it.
class Reader {
  public:
    Reader(const nlohmann::json& object, std::vector<std::string>& notes)
        : object_(object), notes_(notes) {}

    void flag(const char* key, bool& field) {
        const nlohmann::json* v = find(key);
        if (!v || v->is_boolean()) return take(v, field);
        const std::optional<double> n = number(*v);
        if (n && (*n == 0 || *n == 1)) return readAs(key, *v, field = *n == 1);
        if (v->is_string() && (*v == "true" || *v == "false"))
            return readAs(key, *v, field = *v == "true");
        notRead(key, *v, nlohmann::json(field));
    }

    // A whole number from low to high; one beyond them is read as the nearer end.
    void whole(const char* key, int& field, int64_t low, int64_t high) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        const std::optional<double> n = number(*v);
        if (!n) return notRead(key, *v, field);
        // Whole numbers are compared before any conversion: 2^31 is beyond an int.
        if (v->is_number_unsigned()) {
            const uint64_t u = v->get<uint64_t>();
            if (u <= static_cast<uint64_t>(high) && static_cast<int64_t>(u) >= low) {
                field = static_cast<int>(u);
                return;
            }
            field = static_cast<int>(u > static_cast<uint64_t>(high) ? high : low);
            return readAs(key, *v, field);
        }
        if (v->is_number_integer()) {
            const int64_t i = v->get<int64_t>();
            if (i >= low && i <= high) {
                field = static_cast<int>(i);
                return;
            }
            field = static_cast<int>(i < low ? low : high);
            return readAs(key, *v, field);
        }
        const double d = std::floor(*n);
        field = static_cast<int>(d < static_cast<double>(low)    ? low
                                 : d > static_cast<double>(high) ? high
                                                                 : static_cast<int64_t>(d));
        readAs(key, *v, field);
    }

    void text(const char* key, std::string& field) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (v->is_string()) return take(v, field);
        notRead(key, *v, field);
    }

  private:
    const nlohmann::json* find(const char* key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    template <class T>
    static void take(const nlohmann::json* v, T& field) {
        if (v) field = v->get<T>();
    }
    // A number, or a text that is all one number ("7", "7.0"); beyond any double it is
    // infinite, which the ranges take for their end.
    static std::optional<double> number(const nlohmann::json& v) {
        if (v.is_number()) return v.get<double>();
        if (!v.is_string()) return std::nullopt;
        const std::string& s = v.get_ref<const std::string&>();
        if (s.empty() || s.size() > 400 || std::isspace(static_cast<unsigned char>(s[0])))
            return std::nullopt;
        char* end = nullptr;
        const double d = std::strtod(s.c_str(), &end);
        if (end != s.c_str() + s.size() || std::isnan(d)) return std::nullopt;
        if (s.find_first_of("xXnN") != std::string::npos) return std::nullopt;  // hex, inf, nan
        return d;
    }
    static std::string shown(const nlohmann::json& v) {
        std::string s = v.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
        if (s.size() > 40) s = s.substr(0, 37) + "...";
        return s;
    }
    template <class T>
    void readAs(const char* key, const nlohmann::json& v, const T& meant) {
        notes_.push_back(std::string(key) + " " + shown(v) + " read as " +
                         nlohmann::json(meant).dump());
    }
    template <class T>
    void notRead(const char* key, const nlohmann::json& v, const T& kept) {
        notes_.push_back(std::string(key) + " " + shown(v) + " not read, " +
                         nlohmann::json(kept).dump() + " used");
    }

    const nlohmann::json& object_;
    std::vector<std::string>& notes_;
};

}  // namespace

GameSettings& gamesettings() { return shared; }

nlohmann::json GameSettings::toJson() const {
    // Starting from the unknown members lets the known fields win if a name is in both.
    nlohmann::json out = others;
    out["soundOn"] = soundOn;
    out["lastLevelOpened"] = lastLevelOpened;
    out["latesthighlight"] = latesthighlight;
    out["ratedUsOnAppStore"] = ratedUsOnAppStore;
    out["ratedUsCount"] = ratedUsCount;
    return out;
}

ReadSettings readSettings(const nlohmann::json& object) {
    ReadSettings r;
    GameSettings& s = r.settings;
    Reader read(object, r.notes);
    read.flag("soundOn", s.soundOn);
    // Only rooms 1 to the last exist; a value outside them would lock every room or none.
    read.whole("lastLevelOpened", s.lastLevelOpened, 1, std::max(1, roomCount()));
    read.text("latesthighlight", s.latesthighlight);
    read.text("ratedUsOnAppStore", s.ratedUsOnAppStore);
    read.whole("ratedUsCount", s.ratedUsCount, std::numeric_limits<int>::min(),
               std::numeric_limits<int>::max());
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* k : knownMembers) known = known || it.key() == k;
        if (!known) s.others[it.key()] = it.value();
    }
    return r;
}

GameSettings GameSettings::fromJson(const nlohmann::json& object) {
    return readSettings(object).settings;
}
