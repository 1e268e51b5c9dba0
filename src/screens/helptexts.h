#pragma once

// The rule lines of both help windows, character for character. They put the
// rules loosely: an equal even pair in fact scores for nobody.
namespace screens::helptexts {

inline constexpr const char *title = "Como jogar";
inline constexpr const char *twoSpinners = "- Neste jogo existem duas roletas.";
inline constexpr const char *spinning = "- Faz-se rodar a  roleta 1 e de seguida a roleta 2.";
inline constexpr const char *noted = "- Anotam-se os números saídos.";
inline constexpr const char *playerA = "- O jogador A pontua se, depois de accionadas as duas roletas, os números são  iguais.";
inline constexpr const char *playerB = "- O jogador B pontua se, depois de accionadas as duas roletas, os numeros saídos são ambos pares.";

} // namespace screens::helptexts
