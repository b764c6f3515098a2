#include "tools/art/description.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {

DescriptionError::DescriptionError(const Location& where, const std::string& what)
    : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what) {}

bool Element::has(std::string_view word) const {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The fallback stands in for a missing key only. An option written with nothing after its equals
// sign is present, so it returns the empty text.
std::string Element::option(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

std::string doubleResolutionPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

namespace {

// The quoted flag keeps the difference between "5" and 5 after the quotes are gone: parseElement
// stores the first as text and the second as a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line at white space, with quoted text kept as one token. A blank line or one holding
// just a comment gives an empty list, which Parser::line skips. The casts to unsigned char are
// needed because isspace is undefined for negative char values, which bytes above 127 can be.
std::vector<Token> tokenize(const std::string& line, const Location& where) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // The test is made only where a token would start, so fill=#ff0000 keeps its colour, while
        // a # after a space cuts off the rest of the line.
        if (line[i] == '#') break;  // a comment runs to the end of the line
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character literally, which is how a quote or a
                // backslash gets into a text. As the last character of the line it has nothing to
                // escape, so it is kept as itself and the text then fails as unclosed.
                if (c == '\\' && i < line.size()) {
                    token.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token.text += c;
                }
            }
            if (!closed) throw DescriptionError(where, "text has no closing quote");
        } else {
            // An unquoted token ends at white space alone. A quote in the middle of it is an
            // ordinary character, so an option value cannot contain a space.
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Succeeds only if the whole text is one finite number. from_chars does not accept a leading plus,
// hence the skip, and it does read "inf" and "nan", hence the isfinite test. With "12px" it stops
// at the p, so the result is false although value may already hold 12; callers must not use value
// after a failure.
bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Names for elements and defines: a letter or underscore first, then also digits and hyphens. The
// first character is tested separately so that "-5" or "3d" cannot be a name.
bool isIdentifier(std::string_view text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_'))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Accepts a bare name with no folder part, so that a picture stays in the folder set by dir or
// room. The extension is compared exactly, so "a.PNG" is refused.
bool isFileName(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name == "." || name == "..")
        return false;
    auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    auto ext = name.substr(dot);
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Refuses absolute paths and any ".", ".." or empty part, so the folder cannot climb out of the
// output root. The trailing slash has its own test because getline yields no empty part after the
// last separator; "a//b" is caught inside the loop.
bool isRelativeDir(std::string_view dir) {
    if (dir.empty() || dir.front() == '/' || dir.back() == '/') return false;
    std::string part;
    std::stringstream parts{std::string(dir)};
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::string join(const std::vector<std::string_view>& words) {
    std::string out;
    for (auto w : words) out += (out.empty() ? "" : ", ") + std::string(w);
    return out;
}

const char* plural(int n, const char* one, const char* many) { return n == 1 ? one : many; }

void checkOption(const Element& e, const std::string& key, const std::string& value,
                 OptionType type) {
    switch (type) {
        case OptionType::Color:
            // A line may be switched off with "none"; for other colour options the word has to
            // pass parseColor like any other value.
            if (key == "line" && value == "none") return;
            if (!parseColor(value))
                throw DescriptionError(e.where,
                                       "unknown colour \"" + value + "\" for " + key +
                                           " (a palette name such as wall or red, or #rrggbb)");
            return;
        case OptionType::Number: {
            double v;
            if (!parseNumber(value, v))
                throw DescriptionError(e.where, key + " needs a number, got \"" + value + "\"");
            return;
        }
        case OptionType::Colors: {
            std::stringstream list(value);
            std::string one;
            int count = 0;
            // getline gives nothing for an empty value, which leaves count at 0 and leads to the
            // error below. A comma at the very end adds no entry: "red,blue," counts two.
            while (std::getline(list, one, ',')) {
                ++count;
                if (!parseColor(one))
                    throw DescriptionError(e.where, "unknown colour \"" + one + "\" in " + key);
            }
            if (count == 0) throw DescriptionError(e.where, key + " needs a list of colours");
            return;
        }
        case OptionType::Word:
            if (value.empty()) throw DescriptionError(e.where, key + " needs a value");
            return;
    }
}

// Checks an element against its kind's entry in the vocabulary.
void checkElement(const Element& e, const std::map<std::string, Macro>& macros) {
    const ShapeSpec* shapeInfo = findShape(e.kind);
    if (!shapeInfo) throw DescriptionError(e.where, "unknown element \"" + e.kind + "\"");
    const std::string usage = " (" + std::string(shapeInfo->usage) + ")";
    const int n = static_cast<int>(e.numbers.size());
    // A negative maxNumbers means there is no upper limit, and numbers beyond the minimum must
    // then come in whole steps. With a minimum of 4 and a step of 2, 6 numbers pass (2 % 2 is 0)
    // and 5 fail (1 % 2 is 1).
    bool countOk =
        shapeInfo->maxNumbers < 0
            ? n >= shapeInfo->minNumbers && (n - shapeInfo->minNumbers) % shapeInfo->numberStep == 0
            : n >= shapeInfo->minNumbers && n <= shapeInfo->maxNumbers;
    if (!countOk) {
        std::string expected = shapeInfo->maxNumbers < 0
                                   ? std::to_string(shapeInfo->minNumbers) + " or more numbers"
                               : shapeInfo->minNumbers == shapeInfo->maxNumbers
                                   ? std::to_string(shapeInfo->minNumbers) +
                                         plural(shapeInfo->minNumbers, " number", " numbers")
                                   : std::to_string(shapeInfo->minNumbers) + " to " +
                                         std::to_string(shapeInfo->maxNumbers) + " numbers";
        if (shapeInfo->maxNumbers < 0 && shapeInfo->numberStep == 2) expected += " in pairs";
        throw DescriptionError(
            e.where, e.kind + " needs " + expected + ", got " + std::to_string(n) + usage);
    }
    // A "*" in the word list stands for one word of the writer's choice. The first word that is
    // not in the list fills that place, a second one is an error, and so is leaving it empty.
    bool anyWord =
        std::find(shapeInfo->words.begin(), shapeInfo->words.end(), "*") != shapeInfo->words.end();
    int freeWords = 0;
    for (const auto& w : e.words) {
        // "flip" is accepted for every kind without being listed, so it never counts as the free
        // word.
        bool known = w == "flip" || std::find(shapeInfo->words.begin(), shapeInfo->words.end(),
                                              w) != shapeInfo->words.end();
        if (known) continue;
        if (anyWord && freeWords == 0) {
            ++freeWords;
            continue;
        }
        std::vector<std::string_view> allowed;
        for (auto a : shapeInfo->words)
            if (a != "*") allowed.push_back(a);
        allowed.push_back("flip");
        throw DescriptionError(e.where, "unknown word \"" + w + "\" for " + e.kind +
                                            " (it takes: " + join(allowed) + ")" + usage);
    }
    if (anyWord && freeWords == 0)
        throw DescriptionError(e.where, e.kind + " needs a name" + usage);
    const int s = static_cast<int>(e.strings.size());
    if (s < shapeInfo->minStrings || s > shapeInfo->maxStrings)
        throw DescriptionError(e.where, e.kind + " needs " +
                                            (shapeInfo->minStrings == shapeInfo->maxStrings
                                                 ? std::to_string(shapeInfo->minStrings)
                                                 : std::to_string(shapeInfo->minStrings) + " to " +
                                                       std::to_string(shapeInfo->maxStrings)) +
                                            " quoted " +
                                            plural(shapeInfo->maxStrings, "text", "texts") +
                                            ", got " + std::to_string(s) + usage);
    for (const auto& [key, value] : e.options) {
        const OptionType* type = nullptr;
        for (const auto& [name, t] : commonOptions())
            if (name == key) type = &t;
        // The kind's own options are searched after the common ones and overwrite the type found
        // there, so a kind can give a common key a different type.
        for (const auto& [name, t] : shapeInfo->options)
            if (name == key) type = &t;
        if (!type)
            throw DescriptionError(e.where, "unknown option \"" + key + "\" for " + e.kind + usage);
        checkOption(e, key, value, *type);
    }
    // A define enters macros only at its end line, so a use inside it can name neither itself nor
    // a later define. Uses therefore cannot form a loop.
    if (e.kind == "use") {
        for (const auto& w : e.words)
            if (w != "flip" && !macros.count(w))
                throw DescriptionError(e.where, "no shape \"" + w + "\" defined above");
    }
    // Catches corners written in x1 y1 x2 y2 order when they come out reversed: 40 80 10 30
    // passes, but 40 10 80 30 fails because 40 is not below 10. Equal values fail too, so the
    // rectangle always has a size. The test of n keeps the indexing within the list.
    if (shapeInfo->geometry == Geometry::Box && n >= 4 &&
        (e.numbers[0] >= e.numbers[1] || e.numbers[2] >= e.numbers[3]))
        throw DescriptionError(
            e.where, e.kind + " rectangle is written x1 x2 y1 y2 with x1 < x2 and y1 < y2" + usage);
}

// Sorts tokens by form alone and leaves their meaning to checkElement. For example, s1: sign 0 80
// 0 20 "EXIT" fill=red gives the id s1, the kind sign, four numbers, one string and one option.
// The token list must not be empty; Parser::line makes sure of that.
Element parseElement(const std::vector<Token>& tokens, const Location& where) {
    Element e;
    e.where = where;
    size_t i = 0;
    if (!tokens[0].quoted && tokens[0].text.size() > 1 && tokens[0].text.back() == ':') {
        e.id = tokens[0].text.substr(0, tokens[0].text.size() - 1);
        if (!isIdentifier(e.id)) throw DescriptionError(where, "bad element name \"" + e.id + "\"");
        ++i;
        if (i == tokens.size())
            throw DescriptionError(where, "element name \"" + e.id + "\" with no element");
    }
    if (tokens[i].quoted)
        throw DescriptionError(where, "a line starts with an element kind, not a text");
    e.kind = tokens[i++].text;
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        double value;
        // The order of these tests decides what a token is. Quoted text comes first, so "a=b" in
        // quotes stays a string; the equals sign comes next and splits at its first occurrence;
        // whatever is not a number ends up as a word.
        if (t.quoted) {
            e.strings.push_back(t.text);
        } else if (auto eq = t.text.find('='); eq != std::string::npos) {
            std::string key = t.text.substr(0, eq);
            if (key.empty()) throw DescriptionError(where, "option \"" + t.text + "\" has no name");
            if (e.options.count(key))
                throw DescriptionError(where, "option " + key + " given twice");
            e.options[key] = t.text.substr(eq + 1);
        } else if (parseNumber(t.text, value)) {
            e.numbers.push_back(value);
        } else {
            e.words.push_back(t.text);
        }
    }
    return e;
}

class Parser {
  public:
    explicit Parser(const std::string& file) { description_.file = file; }

    void line(const std::string& text, int number) {
        Location where{description_.file, number};
        auto tokens = tokenize(text, where);
        if (tokens.empty()) return;
        // A quoted first token gives an empty head and matches no directive; it goes on to
        // parseElement, which refuses it. The conditional makes a temporary string, and the
        // reference keeps it alive to the end of the function.
        const std::string& head = tokens[0].quoted ? std::string() : tokens[0].text;
        if (head == "room") return room(tokens, where);
        if (head == "dir") return dir(tokens, where);
        if (head == "picture" || head == "image") return picture(tokens, where);
        if (head == "define") return define(tokens, where);
        if (head == "end") return end(tokens, where);
        if (head == "drop") return drop(tokens, where);
        element(parseElement(tokens, where));
    }

    Description finish(int lastLine) {
        if (macro_) throw DescriptionError(macroWhere_, "define " + macro_->name + " has no end");
        if (description_.pictures.empty())
            throw DescriptionError({description_.file, std::max(lastLine, 1)},
                                   "no picture or image described");
        return std::move(description_);
    }

  private:
    void noMacro(const Location& where, const std::string& what) {
        if (macro_)
            throw DescriptionError(where,
                                   what + " inside define " + macro_->name + " (end it first)");
    }

    // Sets the folder and the vertical origin for the pictures that follow. The number must be
    // whole and at least 1: "room 2" gives assets/doors/door2, and "room 1.5" is refused. The
    // current picture is left as it is until the next picture or image line.
    void room(const std::vector<Token>& t, const Location& where) {
        noMacro(where, "room");
        double n;
        if (t.size() < 2 || t.size() > 3 || !parseNumber(t[1].text, n) || n < 1 ||
            n != std::floor(n))
            throw DescriptionError(where, "room needs its number (room N [bottom=Y])");
        double bottom = 380;
        if (t.size() == 3) {
            if (t[2].text.rfind("bottom=", 0) != 0 || !parseNumber(t[2].text.substr(7), bottom))
                throw DescriptionError(where, "room takes only bottom=Y after its number");
        }
        dir_ = "assets/doors/door" + std::to_string(static_cast<int>(n));
        // bottom is the y coordinate that falls on the picture's lower edge. The default of 380
        // puts the origin at 402 - 380 = 22, the same as the initial value of the field.
        roomOriginY_ = roomHeight - bottom;
        haveRoom_ = true;
    }

    void dir(const std::vector<Token>& t, const Location& where) {
        noMacro(where, "dir");
        if (t.size() != 2 || !isRelativeDir(t[1].text))
            throw DescriptionError(where, "dir needs one relative folder such as assets/numpad");
        dir_ = t[1].text;
    }

    void picture(const std::vector<Token>& t, const Location& where) {
        noMacro(where, t[0].text);
        const bool room = t[0].text == "picture";
        Picture p;
        p.where = where;
        p.roomPicture = room;
        size_t i = 1;
        if (t.size() < 2 || !isFileName(t[1].text))
            throw DescriptionError(where, t[0].text + " needs a file name ending in .png or .jpg" +
                                              (room ? " (picture FILE [from FILE])"
                                                    : " (image FILE WIDTH HEIGHT [from FILE] "
                                                      "[shade=F] [item])"));
        std::string name = t[i++].text;
        if (room) {
            if (!haveRoom_) throw DescriptionError(where, "picture needs a room line above it");
            p.width = roomWidth;
            p.height = roomHeight;
            p.originX = (roomWidth - 320) / 2;
            p.originY = roomOriginY_;
        } else {
            if (dir_.empty())
                throw DescriptionError(where, "image needs a dir or room line above it");
            if (t.size() < 4 || !parseNumber(t[2].text, p.width) ||
                !parseNumber(t[3].text, p.height) || p.width < 1 || p.height < 1 ||
                p.width > 4096 || p.height > 4096)
                throw DescriptionError(where,
                                       "image needs its width and height in units (image FILE "
                                       "WIDTH HEIGHT [from FILE] [shade=F] [item])");
            i = 4;
        }
        for (; i < t.size(); ++i) {
            const std::string& word = t[i].text;
            if (!room && word == "item") {
                p.item = true;
                continue;
            }
            if (!room && word.rfind("shade=", 0) == 0) {
                if (!parseNumber(word.substr(6), p.shade) || p.shade <= 0 || p.shade > 1)
                    throw DescriptionError(where,
                                           "shade needs a number above 0 and at most 1, "
                                           "got \"" +
                                               word.substr(6) + "\"");
                continue;
            }
            if (word != "from" || i + 1 >= t.size())
                throw DescriptionError(where, room ? "after the file only \"from FILE\" may follow"
                                                   : "after the size only \"from FILE\", "
                                                     "\"shade=F\" and \"item\" may follow");
            const std::string from = dir_ + "/" + t[++i].text;
            auto it = std::find_if(description_.pictures.begin(), description_.pictures.end(),
                                   [&](const Picture& q) { return q.path == from; });
            if (it == description_.pictures.end())
                throw DescriptionError(where, "from " + t[i].text + ": no such picture above");
            p.elements = it->elements;
        }
        p.path = dir_ + "/" + name;
        for (const auto& q : description_.pictures)
            if (q.path == p.path)
                throw DescriptionError(where, name + " is described twice (first at line " +
                                                  std::to_string(q.where.line) + ")");
        description_.pictures.push_back(std::move(p));
        current_ = &description_.pictures.back();
    }

    // Opens a define, which collects elements until end. The name may not be an existing element
    // kind, nor that of an earlier define. current_ is kept, so after end elements go to the same
    // picture as before.
    void define(const std::vector<Token>& t, const Location& where) {
        noMacro(where, "define");
        Macro m;
        if (t.size() != 4 || !isIdentifier(t[1].text) || !parseNumber(t[2].text, m.width) ||
            !parseNumber(t[3].text, m.height) || m.width <= 0 || m.height <= 0)
            throw DescriptionError(where,
                                   "define needs a name, a width and a height (define NAME W H)");
        m.name = t[1].text;
        if (findShape(m.name))
            throw DescriptionError(where, m.name + " is already an element kind");
        if (description_.macros.count(m.name))
            throw DescriptionError(where, m.name + " is defined twice");
        macro_ = std::make_unique<Macro>(std::move(m));
        macroWhere_ = where;
    }

    void end(const std::vector<Token>& t, const Location& where) {
        if (!macro_) throw DescriptionError(where, "end without define");
        if (t.size() != 1) throw DescriptionError(where, "end takes nothing after it");
        // The name is copied first because moving the macro may empty its own name, which is still
        // needed as the key.
        auto name = macro_->name;
        description_.macros[name] = std::move(*macro_);
        macro_.reset();
    }

    // Removes a named element, usually one copied in by from. The others keep their order.
    void drop(const std::vector<Token>& t, const Location& where) {
        noMacro(where, "drop");
        if (!current_) throw DescriptionError(where, "drop outside a picture");
        if (t.size() != 2) throw DescriptionError(where, "drop needs one element name");
        auto& els = current_->elements;
        auto it = std::find_if(els.begin(), els.end(),
                               [&](const Element& e) { return e.id == t[1].text; });
        if (it == els.end())
            throw DescriptionError(where, "drop " + t[1].text + ": no element of that name");
        els.erase(it);
    }

    // Puts a checked element into the open define or else the current picture. Names are compared
    // within that one list, so two pictures can use the same name. An unnamed element is always
    // appended.
    void element(Element e) {
        checkElement(e, description_.macros);
        std::vector<Element>* target = nullptr;
        if (macro_) {
            target = &macro_->elements;
        } else if (current_) {
            target = &current_->elements;
        } else {
            throw DescriptionError(e.where, e.kind + " outside a picture, image or define");
        }
        if (!e.id.empty()) {
            auto it = std::find_if(target->begin(), target->end(),
                                   [&](const Element& x) { return x.id == e.id; });
            if (it != target->end()) {
                *it = std::move(e);  // a later state redraws it in its place
                return;
            }
        }
        target->push_back(std::move(e));
    }

    Description description_;
    // Empty until the first dir or room line, which is how image knows that no folder has been
    // set.
    std::string dir_;
    bool haveRoom_ = false;
    double roomOriginY_ = 22;
    // Points into description_.pictures, or is null before the first picture.
    Picture* current_ = nullptr;
    // Set from define to end and null otherwise; noMacro and element use it to tell whether a
    // define is open.
    std::unique_ptr<Macro> macro_;
    Location macroWhere_;
};

}  // namespace

Description parseDescription(std::string_view text, const std::string& fileName) {
    Parser parser(fileName);
    std::string all(text);
    std::stringstream lines(all);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines are counted too, so the number in an error matches the line in an editor.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parser.line(line, number);
    }
    return parser.finish(number);
}

Description loadDescription(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DescriptionError({file.string(), 0}, "cannot read the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parseDescription(buffer.str(), file.string());
}

}  // namespace art
