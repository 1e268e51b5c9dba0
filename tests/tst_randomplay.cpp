// Random play of the whole game against a small model of its rules: each step
// clicks a button, closes a window or resizes one, and then the windows, the
// texts, the pictures and the counters must agree with the model.
#include "gamefixture.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

// Keeps two games side by side: the real one in a GameFixture and a plain-data one in Reference,
// which knows only flags, counts and texts. Play picks a weighted random step from what the model
// says is on the screen, applies it to the real windows and then to the model, and compares the
// two. A run that ends without disagreement is replaced by a fresh pair, so play goes on for the
// asked number of steps. The first disagreement stops the test with the steps of that run. One
// seeded generator makes all the choices, so a seed repeats a whole session.
enum class Win { Inicio, Quibarne, Fr, atencao, Como_Jogar_i, Como_Jogar, Fim };
constexpr std::array allWindows = {Win::Inicio, Win::Quibarne, Win::Fr, Win::atencao, Win::Como_Jogar_i, Win::Como_Jogar, Win::Fim};

std::size_t index(Win window)
{
    // The enumerator's value is the position in the model's flag arrays and in the name table of
    // nameOf(), so a new window must take the same place in each of them.
    return static_cast<std::size_t>(window);
}

QString nameOf(Win window)
{
    static const char *const names[] = {"Inicio", "Quibarne", "Fr", "atencao", "Como_Jogar_i", "Como_Jogar", "Fim"};
    return QString::fromLatin1(names[index(window)]);
}

using Count = std::optional<std::int64_t>;

// An unset count reads as 0.
std::int64_t read(const Count &count)
{
    return count.value_or(0);
}

QString countText(const Count &count)
{
    return QString::number(read(count));
}

// wins / spins * 100 in hundredths, a half rounded upwards; whole numbers, so
// that no binary fraction moves a half.
std::int64_t hundredths(std::int64_t wins, std::int64_t spins)
{
    // Adding spins before dividing by 2 * spins rounds to the nearest: 1 win in 3 gives 20003 / 6
    // = 3333, and 1 in 32, exactly 312.5, gives 20032 / 64 = 313. The spins must not be 0;
    // calcular() returns before it gets here in that case.
    return (wins * 20000 + spins) / (2 * spins);
}

// The bare number: "25", "12.5", "33.33", "0.05".
QString percentText(std::int64_t hundredths)
{
    QString text = QString::number(hundredths / 100);
    const std::int64_t fraction = hundredths % 100;
    // Trailing zeros are left out: 2500 gives "25" and 1250 gives "12.5". A leading zero of the
    // fraction stays: for 5 the tenths digit is 0 and the next is 5, which gives "0.05".
    if (fraction != 0) {
        text += QLatin1Char('.') + QString::number(fraction / 10);
        if (fraction % 10 != 0)
            text += QString::number(fraction % 10);
    }
    return text;
}

// The result picture of each drawn number, by column.
const QStringList resultPicturesI = {"Picture3", "Picture6", "Picture4", "Picture5"};
// Both lists are read at number - 1, so their order carries the meaning and not the numbers in the
// names: a 2 in the first column shows Picture6.
const QStringList resultPicturesII = {"Picture7", "Picture8", "Picture9", "Picture10", "Picture11"};

// What the game screen shows; 0 for no result picture in a column.
struct GameScreen
{
    // The drawn numbers and the prize texts start empty while the three count boxes start at "0".
    // Assigning a fresh GameScreen is therefore all that a reset of the screen takes.
    QString Txt1;
    QString Txt2;
    QString Txt3 = QStringLiteral("0");
    QString Text1;
    QString Text2;
    QString Text3 = QStringLiteral("0");
    QString Text4 = QStringLiteral("0");
    int shownI = 0;
    int shownII = 0;
};

// The game as its rules tell it, from program start: the title screen alone.
class Reference
{
public:
    Reference()
    {
        m_exists[index(Win::Inicio)] = true;
        m_visible[index(Win::Inicio)] = true;
    }

    bool exists(Win window) const { return m_exists[index(window)]; }
    bool visible(Win window) const { return m_visible[index(window)]; }
    bool anyVisible() const
    {
        return std::ranges::any_of(allWindows, [this](Win window) { return visible(window); });
    }

    QStringList existing() const { return names(m_exists); }
    QStringList onScreen() const { return names(m_visible); }

    void show(Win window)
    {
        // A window is created at its first show and exists from then on. Hiding clears only the
        // visible flag, so a later show finds the window with its contents and does not run
        // create() again.
        if (!exists(window))
            create(window);
        m_visible[index(window)] = true;
    }
    void hide(Win window) { m_visible[index(window)] = false; }

    // The close box: the window leaves the screen, and with the last one the
    // program. The statistics window empties its boxes, as its "Voltar" does.
    void close(Win window)
    {
        hide(window);
        if (window == Win::Fr) {
            Text5.clear();
            Text6.clear();
        }
        // This comes after hide(), so the closed window no longer counts. It is the only place
        // besides end() that ends a run.
        ended = !anyVisible();
    }

    // "Jogar" and the exit buttons: the next window first, then away with the clicked one.
    void showThenHide(Win next, Win clicked)
    {
        // The order matters for "Jogar": the first show of the game screen creates it, and
        // create() puts the title screen back on the screen. Hiding the title screen first would
        // leave it visible in the model.
        show(next);
        hide(clicked);
    }
    // The help and warning windows' "Voltar": away with the clicked one, then back to its caller.
    void hideThenShow(Win clicked, Win caller)
    {
        // The caller is shown even if it was closed in the meantime, so the warning's "Voltar" can
        // bring back a statistics window that is no longer on the screen.
        hide(clicked);
        show(caller);
    }

    void jogar() { showThenHide(Win::Quibarne, Win::Inicio); }
    void titleExit() { showThenHide(Win::Fim, Win::Inicio); }
    void titleHelp() { show(Win::Como_Jogar_i); }

    void rodar()
    {
        game.shownI = 0;
        game.shownII = 0;
        const auto [numberI, numberII] = nextPair;
        // Player A scores on two equal odd numbers, player B on two different even ones: (3,3) is
        // A's and (2,4) is B's, while (2,2) and (1,5) are nobody's. The first number must be odd
        // for A and even for B, so one spin cannot score for both.
        const bool scoredA = numberI == numberII && numberI % 2 != 0;
        const bool scoredB = numberI % 2 == 0 && numberII % 2 == 0 && numberI != numberII;
        // A win counter stays unset until its player's first win, when read() takes it as 0 and it
        // becomes 1. The comparison tells unset from 0, so a losing spin must not touch it.
        if (scoredA)
            VitoriasA = read(VitoriasA) + 1;
        if (scoredB)
            VitoriasB = read(VitoriasB) + 1;
        Jogadas = read(Jogadas) + 1;
        game.Txt1 = QString::number(numberI);
        game.Txt2 = QString::number(numberII);
        game.shownI = numberI;
        game.shownII = numberII;
        game.Text1.clear();
        game.Text2.clear();
        // The prize texts were just emptied, so "Premiado" marks the latest spin alone. The win
        // boxes change only with a win, which keeps them equal to the counters, since a losing
        // spin leaves both as they were.
        if (scoredA) {
            game.Text1 = QStringLiteral("Premiado");
            game.Text3 = countText(VitoriasA);
        }
        if (scoredB) {
            game.Text2 = QStringLiteral("Premiado");
            game.Text4 = countText(VitoriasB);
        }
        game.Txt3 = countText(Jogadas);
    }
    void novoJogo()
    {
        game = GameScreen{};
        // The counters become 0 and not unset, a difference the comparison sees. The percentages
        // and the statistics boxes are left alone, so old figures stay there until "Calcular" runs
        // with spins or the statistics window is left.
        Jogadas = 0;
        VitoriasA = 0;
        VitoriasB = 0;
    }
    void estatisticas() { show(Win::Fr); }
    void gameHelp() { show(Win::Como_Jogar); }
    void gameExit() { showThenHide(Win::Fim, Win::Quibarne); }

    void calcular()
    {
        // With no spins, whether unset or 0, the early return keeps the old percentages and texts
        // and avoids a division by zero.
        if (read(Jogadas) == 0) {
            show(Win::atencao);
            return;
        }
        PercentA = hundredths(read(VitoriasA), read(Jogadas));
        PercentB = hundredths(read(VitoriasB), read(Jogadas));
        Text5 = percentText(*PercentA);
        Text6 = percentText(*PercentB);
    }
    void statisticsBack()
    {
        // Leaving the statistics empties the boxes but not PercentA and PercentB, which keep the
        // last result.
        showThenHide(Win::Quibarne, Win::Fr);
        Text5.clear();
        Text6.clear();
    }
    void warningBack() { hideThenShow(Win::atencao, Win::Fr); }
    void titleHelpBack() { hideThenShow(Win::Como_Jogar_i, Win::Inicio); }
    void gameHelpBack() { hideThenShow(Win::Como_Jogar, Win::Quibarne); }

    // Every window goes at once.
    void end()
    {
        // The windows leave the screen but still exist in the model, because step() compares once
        // more before it replaces the ended game.
        m_visible = {};
        ended = true;
    }

    Count Jogadas;
    Count VitoriasA;
    Count PercentA; // in hundredths
    Count PercentB;
    Count VitoriasB;
    GameScreen game;
    QString Text5;
    QString Text6;
    // The handlers take no arguments, so that one pointer type fits them all; the pair for rodar()
    // has to be put here before the call.
    std::pair<int, int> nextPair{1, 1}; // what the next spin draws
    bool ended = false;

private:
    // By name in sorted order, as the fixture lists the real ones.
    static QStringList names(const std::array<bool, 7> &which)
    {
        QStringList list;
        for (Win window : allWindows) {
            if (which[index(window)])
                list << nameOf(window);
        }
        list.sort();
        return list;
    }

    // From its layout; the game screen's load handler runs before it is on the screen.
    void create(Win window)
    {
        m_exists[index(window)] = true;
        if (window == Win::Quibarne) {
            game = GameScreen{};
            // The title screen exists from the constructor on, so this show() only sets its flag
            // and does not come back into create().
            show(Win::Inicio);
        } else if (window == Win::Fr) {
            Text5.clear();
            Text6.clear();
        }
    }

    std::array<bool, 7> m_exists{};
    std::array<bool, 7> m_visible{};
};

struct Button
{
    Win window;
    const char *name;
    const char *caption;
    void (Reference::*handler)();
    int weight; // how often random play presses it, against 1 for a close box
};

// The position of a row is also the index of its click counter. Changing the order or the weights
// changes which steps a given seed plays.
const Button buttons[] = {
    {Win::Inicio, "Command1", "Jogar", &Reference::jogar, 6},
    {Win::Inicio, "Command2", "exit", &Reference::titleExit, 2},
    {Win::Inicio, "Command3", "Ajuda", &Reference::titleHelp, 6},
    {Win::Quibarne, "Command7", "Rodar", &Reference::rodar, 24},
    {Win::Quibarne, "Command2", "Novo Jogo", &Reference::novoJogo, 3},
    {Win::Quibarne, "Command4", "Estatísticas", &Reference::estatisticas, 6},
    {Win::Quibarne, "Command6", "Ajuda", &Reference::gameHelp, 6},
    {Win::Quibarne, "Command5", "exit", &Reference::gameExit, 2},
    {Win::Fr, "Command1", "Calcular", &Reference::calcular, 6},
    {Win::Fr, "Command5", "Voltar", &Reference::statisticsBack, 6},
    {Win::atencao, "Command1", "Voltar", &Reference::warningBack, 6},
    {Win::Como_Jogar_i, "Command1", "Voltar", &Reference::titleHelpBack, 6},
    {Win::Como_Jogar, "Command1", "Voltar", &Reference::gameHelpBack, 6},
    {Win::Fim, "Command1", "exit", &Reference::end, 2},
};

bool isRodar(const Button &button)
{
    return button.handler == &Reference::rodar;
}

struct Step
{
    // The kind decides which fields count: button is set only for Click and is null otherwise,
    // pair matters only when that button is "Rodar", and size only for Resize.
    enum Kind { Click, Close, Resize };
    Kind kind = Click;
    Win window = Win::Inicio;
    const Button *button = nullptr;
    std::pair<int, int> pair;
    QSize size;

    QString describe() const
    {
        const QString name = nameOf(window);
        switch (kind) {
        case Click: {
            QString text = QStringLiteral("click %1/%2 (%3)").arg(name, QLatin1String(button->name), QString::fromUtf8(button->caption));
            if (isRodar(*button))
                text += QStringLiteral(" pair (%1,%2)").arg(pair.first).arg(pair.second);
            return text;
        }
        case Close:
            return QStringLiteral("close box %1").arg(name);
        case Resize:
            return QStringLiteral("resize %1 to %2x%3").arg(name).arg(size.width()).arg(size.height());
        }
        return {};
    }
};

QString shown(const QString &text)
{
    // The quotes make an empty text visible in the report.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString shown(const QStringList &list)
{
    return QLatin1Char('{') + list.join(QLatin1Char(' ')) + QLatin1Char('}');
}

QString shown(const std::optional<std::int64_t> &value)
{
    return value ? QString::number(*value) : QStringLiteral("unset");
}

QString shown(const std::optional<double> &value)
{
    // Seventeen significant digits tell any two different doubles apart, so a mismatch in the last
    // bit does not print as two equal numbers.
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("unset");
}

QString shown(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString shown(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString shown(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Collects every disagreement of one step.
struct Faults
{
    template<typename T>
    void expect(const QString &what, const T &actual, const T &expected)
    {
        // A mismatch is noted and checking goes on, so one report shows everything a step upset.
        // Both values share the type T, which is why callers convert sizes to int and names to
        // QString first.
        if (actual != expected)
            list << QStringLiteral("%1: is %2, should be %3").arg(what, shown(actual), shown(expected));
    }

    QStringList list;
};

std::optional<double> asPercent(const Count &hundredths)
{
    if (!hundredths)
        return std::nullopt;
    // The result is compared with != against the game's double, so the game must hold the rounded
    // percentage and not the raw quotient: 3333 gives 33.33, which differs from 100.0 / 3. Unset
    // stays unset.
    return *hundredths / 100.0;
}

// Each direct child's place in its window, by name.
std::vector<std::pair<QString, QRect>> controlGeometry(QWidget *window)
{
    std::vector<std::pair<QString, QRect>> places;
    // The direct children come in the order the window holds them, which lets resize() pair the
    // places before and after by position.
    for (QWidget *control : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        places.emplace_back(control->objectName(), control->geometry());
    return places;
}

// One game after another, played step by step beside the model.
class Play
{
public:
    explicit Play(std::uint32_t seed)
        : m_random(seed)
    {
        m_game.emplace();
    }

    // What disagrees at program start.
    QStringList begin()
    {
        Faults faults;
        compare(faults);
        return faults.list;
    }

    // Plays one step; what disagreed after it, empty when all agreed.
    QStringList step()
    {
        ++m_stepNumber;
        const Step step = chooseStep();
        // The step is logged before it is played, so a report includes the step that failed. The
        // log numbers steps from the start of the run, while m_stepNumber counts across all runs.
        m_log << QStringLiteral("%1: %2").arg(m_log.size() + 1, 3).arg(step.describe());

        Faults faults;
        // The spy has to exist before the action, or it would miss a signal sent during the click
        // or the close.
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        switch (step.kind) {
        case Step::Click:
            press(faults, step);
            break;
        case Step::Close:
            // The window can be used without a null check because the step came from the model's
            // visible windows, and the previous comparison found the same ones on the real screen.
            faults.expect(QStringLiteral("%1 closed").arg(nameOf(step.window)), topLevel(nameOf(step.window))->close(), true);
            m_model.close(step.window);
            break;
        case Step::Resize:
            resize(faults, step);
            break;
        }
        // Events still queued by the action are handled before the signal and the windows are
        // looked at.
        QCoreApplication::processEvents();

        // Only the close box of the last window on the screen ends the program by itself.
        if (!(step.kind == Step::Click && step.button->handler == &Reference::end))
            faults.expect(QStringLiteral("lastWindowClosed fired"), !lastWindowClosed.isEmpty(), step.kind == Step::Close && m_model.ended);
        compare(faults);
        // The end state is compared first, and a new run starts only if it agreed; otherwise the
        // log of the failing run would be lost. Faults found in the fresh game itself are reported
        // with an empty log.
        if (faults.list.isEmpty() && m_model.ended) {
            ++(step.kind == Step::Close ? m_endedByClose : m_endedByFim);
            startRun(faults);
        }
        return faults.list;
    }

    QString report(const QStringList &faults, std::uint32_t seed) const
    {
        return QStringLiteral("random play (seed %1, replay with QUIBARNE_SEED=%1) disagrees with the rules at step %2, "
                              "in run %3:\n    %4\nthe steps of this run from its start:\n%5")
            .arg(seed)
            .arg(m_stepNumber)
            .arg(m_run)
            .arg(faults.join(QStringLiteral("\n    ")), m_log.isEmpty() ? QStringLiteral("  none: it has just started") : m_log.join(QLatin1Char('\n')));
    }

    QString summary() const
    {
        QStringList clicks;
        for (std::size_t i = 0; i < std::size(buttons); ++i)
            clicks << QStringLiteral("%1/%2 %3").arg(nameOf(buttons[i].window), QLatin1String(buttons[i].name)).arg(m_clicks[i]);
        return QStringLiteral("%1 steps in %2 runs, %3 ended by Fim and %4 by the close box, at most %5 spins in a game; clicks: %6")
            .arg(m_stepNumber)
            .arg(m_run)
            .arg(m_endedByFim)
            .arg(m_endedByClose)
            .arg(m_mostSpins)
            .arg(clicks.join(QStringLiteral(", ")));
    }

private:
    void press(Faults &faults, const Step &step)
    {
        const bool spin = isRodar(*step.button);
        if (spin) {
            // The queue holds this spin's two draws and nothing else, so the check after the click
            // proves that the spin took both. A third draw would abort in ForcedDraws.
            m_game->draws->draws.clear();
            m_game->draws->pushPair(step.pair.first, step.pair.second);
            m_model.nextPair = step.pair;
        }
        // If the click is refused, the handler below still runs on the model, so the comparison
        // may list further differences that follow from this one.
        faults.expect(QStringLiteral("the button could be clicked"), click(nameOf(step.window), QLatin1String(step.button->name)), true);
        (m_model.*step.button->handler)();
        if (spin)
            faults.expect(QStringLiteral("draws left after the spin"), int(m_game->draws->draws.size()), 0);
        // The button points into the table, so subtracting the table's start gives its row.
        ++m_clicks[step.button - buttons];
    }

    // The window takes the size; its controls stay where they were.
    static void resize(Faults &faults, const Step &step)
    {
        const QString name = nameOf(step.window);
        QWidget *window = topLevel(name);
        const auto before = controlGeometry(window);
        window->resize(step.size);
        QCoreApplication::processEvents();
        faults.expect(name + QStringLiteral(" size"), window->size(), step.size);
        const auto after = controlGeometry(window);
        faults.expect(name + QStringLiteral(" control count"), int(after.size()), int(before.size()));
        // The shorter length bounds the loop, so a control that vanished or appeared is reported
        // by the count above and does not cause a read past the end.
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            faults.expect(QStringLiteral("%1/%2 geometry").arg(name, before[i].first), after[i].second, before[i].second);
    }

    // A fresh program: its first window alone and every counter unset.
    void startRun(Faults &faults)
    {
        // The old game must be gone before the new one is built, because the helpers look windows
        // up by name across the whole application.
        m_game.reset();
        m_game.emplace();
        m_model = Reference{};
        m_log.clear();
        ++m_run;
        compare(faults);
    }

    Step chooseStep()
    {
        struct Candidate
        {
            Step step;
            int weight;
        };
        std::vector<Candidate> candidates;
        for (const Win window : allWindows) {
            // At least one window is visible here, as an ended run has already been replaced. Each
            // visible window adds its close box and a resize, so the total weight cannot be 0.
            if (!m_model.visible(window))
                continue;
            QWidget *form = topLevel(nameOf(window));
            for (const Button &button : buttons) {
                if (button.window != window)
                    continue;
                // The user reaches only a button whose middle is inside the window as sized.
                auto *widget = controlOf(nameOf(window), QLatin1String(button.name));
                // A button the form lacks is kept as a candidate, so that pressing it reports the
                // fault. One cut off by a small size comes back into play when a later resize
                // makes room.
                if (form && widget && !form->rect().contains(widget->geometry().center()))
                    continue;
                candidates.push_back({{Step::Click, window, &button, {}, {}}, button.weight});
            }
            candidates.push_back({{Step::Close, window, nullptr, {}, {}}, 1});
            candidates.push_back({{Step::Resize, window, nullptr, {}, {}}, 2});
        }
        int total = 0;
        for (const Candidate &candidate : candidates)
            total += candidate.weight;
        int pick = std::uniform_int_distribution(0, total - 1)(m_random);
        Step step;
        for (const Candidate &candidate : candidates) {
            // Each candidate owns as many values of pick as its weight. With the title screen
            // alone and all its buttons in reach the weights are 6, 2, 6, 1 and 2, in all 17; a
            // pick of 7 goes to 1 and then to -1, which chooses the second, the exit button.
            pick -= candidate.weight;
            if (pick < 0) {
                step = candidate.step;
                break;
            }
        }
        // The pair and the size are drawn only for steps that use them. Adding, dropping or moving
        // a draw shifts all later choices of the same seed.
        if (step.kind == Step::Click && isRodar(*step.button))
            step.pair = {std::uniform_int_distribution(1, 4)(m_random), std::uniform_int_distribution(1, 5)(m_random)};
        if (step.kind == Step::Resize)
            step.size = {std::uniform_int_distribution(100, 1300)(m_random), std::uniform_int_distribution(80, 1000)(m_random)};
        return step;
    }

    void compare(Faults &faults)
    {
        faults.expect(QStringLiteral("windows that exist"), existingWindows(), m_model.existing());
        faults.expect(QStringLiteral("windows on the screen"), visibleWindows(), m_model.onScreen());
        for (const Win window : allWindows)
            faults.expect(QStringLiteral("windows named %1").arg(nameOf(window)), windowsNamed(nameOf(window)) <= 1, true);

        const game::Module1 &counters = m_game->model;
        faults.expect(QStringLiteral("Jogadas"), counters.Jogadas, m_model.Jogadas);
        faults.expect(QStringLiteral("VitoriasA"), counters.VitoriasA, m_model.VitoriasA);
        faults.expect(QStringLiteral("VitoriasB"), counters.VitoriasB, m_model.VitoriasB);
        faults.expect(QStringLiteral("PercentA"), counters.PercentA, asPercent(m_model.PercentA));
        faults.expect(QStringLiteral("PercentB"), counters.PercentB, asPercent(m_model.PercentB));
        faults.expect(QStringLiteral("VitoriasA + VitoriasB <= Jogadas"),
                      read(counters.VitoriasA) + read(counters.VitoriasB) <= read(counters.Jogadas), true);
        m_mostSpins = std::max(m_mostSpins, read(counters.Jogadas));

        // A game screen that does not exist was already reported by the window lists above, so its
        // contents are skipped.
        if (m_model.exists(Win::Quibarne) && topLevel(QStringLiteral("Quibarne")))
            compareGameScreen(faults, counters);
        if (m_model.exists(Win::Fr) && topLevel(QStringLiteral("Fr"))) {
            expectText(faults, "Fr", "Text5", m_model.Text5);
            expectText(faults, "Fr", "Text6", m_model.Text6);
        }
    }

    void compareGameScreen(Faults &faults, const game::Module1 &counters)
    {
        const GameScreen &game = m_model.game;
        expectText(faults, "Quibarne", "Txt1", game.Txt1);
        expectText(faults, "Quibarne", "Txt2", game.Txt2);
        expectText(faults, "Quibarne", "Txt3", game.Txt3);
        expectText(faults, "Quibarne", "Text1", game.Text1);
        expectText(faults, "Quibarne", "Text2", game.Text2);
        expectText(faults, "Quibarne", "Text3", game.Text3);
        expectText(faults, "Quibarne", "Text4", game.Text4);
        // The count boxes always show the counters themselves.
        expectText(faults, "Quibarne", "Txt3", countText(counters.Jogadas));
        expectText(faults, "Quibarne", "Text3", countText(counters.VitoriasA));
        expectText(faults, "Quibarne", "Text4", countText(counters.VitoriasB));

        for (const char *plain : {"Picture1", "Picture2"})
            faults.expect(QStringLiteral("Quibarne/%1 visible").arg(QLatin1String(plain)), shownOnGameScreen(QLatin1String(plain)), true);
        expectResultPictures(faults, "spinner I", resultPicturesI, game.shownI);
        expectResultPictures(faults, "spinner II", resultPicturesII, game.shownII);
    }

    static bool shownOnGameScreen(const QString &name)
    {
        QWidget *picture = controlOf(QStringLiteral("Quibarne"), name);
        // Visibility is asked relative to the window, so the pictures can be checked even while
        // the game screen is hidden.
        return picture && picture->isVisibleTo(picture->window());
    }

    static void expectResultPictures(Faults &faults, const char *column, const QStringList &pictures, int number)
    {
        QStringList visible;
        for (const QString &name : pictures) {
            if (shownOnGameScreen(name))
                visible << name;
        }
        // Exactly one picture may show after a spin and none before the first: in the first column
        // 3 expects only Picture4. Gathering all visible ones also catches an old picture left
        // beside the new one.
        const QStringList expected = number == 0 ? QStringList{} : QStringList{pictures[number - 1]};
        faults.expect(QStringLiteral("result pictures of %1").arg(QLatin1String(column)), visible, expected);
    }

    static void expectText(Faults &faults, const char *window, const char *box, const QString &expected)
    {
        auto *edit = controlOf<QLineEdit>(QLatin1String(window), QLatin1String(box));
        const QString what = QStringLiteral("%1/%2").arg(QLatin1String(window), QLatin1String(box));
        if (!edit)
            faults.list << what + QStringLiteral(": missing");
        else
            faults.expect(what, edit->text(), expected);
    }

    std::mt19937 m_random;
    std::optional<GameFixture> m_game;
    Reference m_model;
    QStringList m_log;
    int m_stepNumber = 0;
    int m_run = 1;
    int m_endedByFim = 0;
    int m_endedByClose = 0;
    std::int64_t m_mostSpins = 0;
    std::array<int, std::size(buttons)> m_clicks{};
};

QtMessageHandler testMessages = nullptr;

// The offscreen platform warns on every show of a window already on the
// screen (which raises it); thousands of those would bury the report.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Everything else goes on to the handler that was installed before, so the test's own output
    // still works.
    if (message != QLatin1String("This plugin does not support raise()"))
        testMessages(type, context, message);
}

template<typename T>
T fromEnvironment(const char *name, T fallback)
{
    bool ok = false;
    const auto value = qEnvironmentVariable(name).toULongLong(&ok);
    // An unset, empty or non-numeric variable gives the fallback.
    return ok ? static_cast<T>(value) : fallback;
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the user clicks, closes or resizes, the windows, texts, pictures
    // and counters follow the rules of the game.
    void randomPlayFollowsTheRules()
    {
        // The same steps in every run unless QUIBARNE_SEED names others, so
        // that no verdict rests on the day's draw; a soak sets its own seeds.
        const auto seed = fromEnvironment<std::uint32_t>("QUIBARNE_SEED", 20261227);
        const int steps = fromEnvironment<int>("QUIBARNE_STEPS", 10000);
        qInfo("seed %u", seed);
        testMessages = qInstallMessageHandler(dropRaiseWarnings);
        // The guard also runs when QFAIL returns early. It is declared before the play, so the
        // windows are destroyed while the filter is still in place.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(testMessages); });
        Play play(seed);
        QStringList faults = play.begin();
        if (!faults.isEmpty())
            QFAIL(qPrintable(play.report(faults, seed)));
        for (int i = 0; i < steps; ++i) {
            faults = play.step();
            if (!faults.isEmpty())
                QFAIL(qPrintable(play.report(faults, seed)));
        }
        qInfo("%s", qPrintable(play.summary()));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestRandomPlay test;
    int status = 0;
    // Qt emits lastWindowClosed only inside exec(), so the test runs there,
    // as the program's handlers do.
    QTimer::singleShot(0, &app, [&] {
        status = QTest::qExec(&test, argc, argv);
        // The loop would otherwise go on waiting after the test. The verdict is returned from
        // status and not from exec(), so nothing else that ends the loop can change it.
        QCoreApplication::exit(status);
    });
    QApplication::exec();
    return status;
}

#include "tst_randomplay.moc"
