/*
 * Turns XML property-list text into a tree of PlistValue by recursive descent. A parser walks one
 * cursor forward through the text: parseValue reads an opening tag, parseValueWithTag picks the
 * case by its name, and dictionaries and arrays call parseValue again for what they hold, one
 * level deeper. The parse functions answer false on failure and leave the reason in a shared
 * field, which parseDocument hands to the caller. The result is built in a local value, so a
 * failed parse leaves the caller's value as it was.
 */
#include "engine/PlistReader.h"

#include <cctype>
#include <cstdlib>

#include "engine/ReadFile.h"

namespace eng {

namespace {

constexpr int kMaxDepth = 64;  // far deeper than any sheet or particle file

// A cursor over the XML text; every read stops at the end of the text.
class Parser {
public:
    // Keeps a reference, not a copy, so the text must outlive the parser.
    explicit Parser(const std::string& xml) : s_(xml) {}

    bool parseDocument(PlistValue& out, std::string& error) {
        skipMisc();
        std::string tag;
        bool selfClosing = false;
        if (!readOpenTag(tag, selfClosing)) return fail("no root element", error);
        if (tag == "plist") {
            if (selfClosing) return fail("empty plist", error);
            if (!parseValue(out, 0)) return fail(error_, error);
            skipMisc();
            if (!readCloseTag("plist")) return fail("plist not closed", error);
            return true;
        }
        if (!parseValueWithTag(tag, selfClosing, out, 0)) return fail(error_, error);
        return true;
    }

private:
    // The reason is empty when a step fails without recording one, such as an unclosed <true>; the
    // general message then stands in.
    bool fail(const std::string& why, std::string& error) {
        error = why.empty() ? "malformed property list" : why;
        return false;
    }

    // Does not move the cursor. pos_ may equal the text size, where nothing matches, but must not
    // exceed it or compare throws.
    bool at(const char* text) const { return s_.compare(pos_, std::char_traits<char>::length(text), text) == 0; }

    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    // Whitespace, comments, the XML declaration and the document type.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (at("<?")) {
                skipPast("?>");
            } else if (at("<!--")) {
                // Tested before the plain "<!", which would match too and end the comment at its
                // first '>'.
                skipPast("-->");
            } else if (at("<!")) {
                skipPast(">");
            } else {
                return;
            }
        }
    }

    // Without the end mark the cursor goes to the end of the text, so skipMisc stops and the next
    // tag read fails.
    void skipPast(const char* end) {
        const std::size_t found = s_.find(end, pos_);
        pos_ = found == std::string::npos ? s_.size() : found + std::char_traits<char>::length(end);
    }

    // Reads up to the next '>' and drops attributes: <plist version="1.0"> gives "plist", and
    // <true/> gives "true" with selfClosing set. A closing tag is refused without moving the
    // cursor.
    bool readOpenTag(std::string& tag, bool& selfClosing) {
        if (pos_ >= s_.size() || s_[pos_] != '<' || at("</")) return false;
        const std::size_t close = s_.find('>', pos_);
        if (close == std::string::npos) return false;
        std::string inner = s_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.pop_back();
        const std::size_t space = inner.find_first_of(" \t\r\n");
        tag = inner.substr(0, space);
        return !tag.empty();
    }

    bool readCloseTag(const std::string& tag) {
        skipSpace();
        // The '>' is left out here, so that "</dict >" passes, while "</dicts>" fails on the 's'.
        const std::string expected = "</" + tag;
        if (!at(expected.c_str())) return false;
        pos_ += expected.size();
        skipSpace();
        if (pos_ >= s_.size() || s_[pos_] != '>') return false;
        ++pos_;
        return true;
    }

    // Text up to the next '<', with entities decoded.
    std::string readText() {
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '<') {
            if (s_[pos_] == '&') {
                out += readEntity();
            } else {
                out += s_[pos_++];
            }
        }
        return out;
    }

    // Decodes once: "&amp;lt;" becomes "&lt;", since the cursor is past the "&amp;" when "lt;" is
    // read as plain text.
    std::string readEntity() {
        static const std::pair<const char*, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [name, c] : kEntities) {
            if (at(name)) {
                pos_ += std::char_traits<char>::length(name);
                return std::string(1, c);
            }
        }
        // An unknown entity keeps its '&'; stepping over it lets readText go on.
        ++pos_;
        return "&";
    }

    bool parseValue(PlistValue& out, int depth) {
        skipMisc();
        std::string tag;
        bool selfClosing = false;
        if (!readOpenTag(tag, selfClosing)) return error("expected a value");
        return parseValueWithTag(tag, selfClosing, out, depth);
    }

    bool parseValueWithTag(const std::string& tag, bool selfClosing, PlistValue& out, int depth) {
        // Bounds the recursion, and so the stack: the root is at depth 0, a value inside 64
        // containers is read and one inside 65 is refused.
        if (depth > kMaxDepth) return error("nested too deeply");
        if (tag == "true" || tag == "false") {
            out.type = PlistValue::Type::Bool;
            out.boolean = tag == "true";
            return selfClosing || readCloseTag(tag);
        }
        if (tag == "dict") return selfClosing ? (out.type = PlistValue::Type::Dict, true) : parseDict(out, depth);
        if (tag == "array") return selfClosing ? (out.type = PlistValue::Type::Array, true) : parseArray(out, depth);
        if (tag == "string" || tag == "data" || tag == "date" || tag == "integer" || tag == "real") {
            const std::string text = selfClosing ? std::string() : readText();
            if (!selfClosing && !readCloseTag(tag)) return error("<" + tag + "> not closed");
            if (tag == "integer" || tag == "real") {
                out.type = PlistValue::Type::Number;
                out.text = text;
                out.number = std::strtod(text.c_str(), nullptr);
            } else {
                out.type = PlistValue::Type::String;
                out.text = text;
            }
            return true;
        }
        return error("unknown element <" + tag + ">");
    }

    bool parseDict(PlistValue& out, int depth) {
        out.type = PlistValue::Type::Dict;
        for (;;) {
            skipMisc();
            // Any closing tag ends the loop, so a wrong one, such as </array>, is reported as a
            // dict not closed.
            if (at("</")) return readCloseTag("dict") || error("dict not closed");
            std::string tag;
            bool selfClosing = false;
            if (!readOpenTag(tag, selfClosing) || tag != "key") return error("expected a key");
            std::string key = selfClosing ? std::string() : readText();
            if (!selfClosing && !readCloseTag("key")) return error("key not closed");
            // A fresh value for each entry, because parseDict and parseArray append to the value
            // they are given.
            PlistValue value;
            if (!parseValue(value, depth + 1)) return false;
            out.entries.emplace_back(std::move(key), std::move(value));
        }
    }

    bool parseArray(PlistValue& out, int depth) {
        out.type = PlistValue::Type::Array;
        for (;;) {
            skipMisc();
            if (at("</")) return readCloseTag("array") || error("array not closed");
            PlistValue value;
            if (!parseValue(value, depth + 1)) return false;
            out.items.push_back(std::move(value));
        }
    }

    // The first reason recorded stays. The result is always false, so that a parse function can
    // record and fail in one statement.
    bool error(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    const std::string& s_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

bool PlistReader::parse(const std::string& xml, PlistValue& out, std::string& error) {
    PlistValue value;
    Parser parser(xml);
    if (!parser.parseDocument(value, error)) return false;
    out = std::move(value);
    return true;
}

bool PlistReader::parseFile(const std::string& path, PlistValue& out, std::string& error) {
    std::string text;
    if (!readWholeFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return parse(text, out, error);
}

}  // namespace eng
