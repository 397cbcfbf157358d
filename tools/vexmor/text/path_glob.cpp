#include "vexmor/text/path_glob.h"

#include <cstddef>
#include <vector>

namespace vexmor::tool {
namespace {

enum class Piece { Literal, One, Run, Folders };

struct Token {
    Piece piece = Piece::Literal;
    char literal = '\0';
};

// "**" first, then '*', '?' and each other character alone.
std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.substr(at).starts_with("**")) {
            tokens.push_back({Piece::Folders});
            ++at;
        } else if (pattern[at] == '*') {
            tokens.push_back({Piece::Run});
        } else if (pattern[at] == '?') {
            tokens.push_back({Piece::One});
        } else {
            tokens.push_back({Piece::Literal, pattern[at]});
        }
    }
    return tokens;
}

}  // namespace

// Whether the tokens from i on match the path from j on, worked out from the
// pattern's end backwards one row of j at a time: time grows with the
// product of the lengths, never with the number of ways a pattern of many
// stars can split a path.
bool GlobMatches(std::string_view pattern, std::string_view path) {
    const std::vector<Token> tokens = Tokens(pattern);
    const std::size_t size = path.size();
    std::vector<char> afterNext(size + 1, 0);  // row i + 2
    std::vector<char> next(size + 1, 0);       // row i + 1
    next[size] = 1;                            // no tokens match the empty rest alone
    std::vector<char> row(size + 1, 0);
    for (std::size_t i = tokens.size(); i-- > 0;) {
        const Token& token = tokens[i];
        // "**/" also matches no folder at all: what follows the '/' matches here.
        const bool noFolder = token.piece == Piece::Folders && i + 1 < tokens.size() &&
                              tokens[i + 1].piece == Piece::Literal && tokens[i + 1].literal == '/';
        // Whether the star or stars, taking characters from j on, then the rest match.
        bool taking = false;
        for (std::size_t j = size + 1; j-- > 0;) {
            const bool more = j < size;
            bool matches = false;
            switch (token.piece) {
                case Piece::Literal: matches = more && path[j] == token.literal && next[j + 1]; break;
                case Piece::One: matches = more && path[j] != '/' && next[j + 1]; break;
                case Piece::Run:
                    taking = next[j] || (more && path[j] != '/' && taking);
                    matches = taking;
                    break;
                case Piece::Folders:
                    taking = next[j] || (more && taking);
                    matches = taking || (noFolder && afterNext[j]);
                    break;
            }
            row[j] = matches ? 1 : 0;
        }
        afterNext.swap(next);
        next.swap(row);
    }
    return next[0] != 0;
}

}  // namespace vexmor::tool
