#pragma once

#include "app/Utf8.h"
#include "tests/support/ExpectedPage.h"

#include <functional>
#include <utility>

// The page a window on the Proxy rows should print, built item by item from the row of one printer type.
// Upside down, what an item adds to its own place (second line, further cells, the mark) goes the other
// way; with `subtractOverall` the whole-voucher offset does too.
class ExpectedProxyPage {
  public:
    using Number = std::function<double(const QString& column)>;
    ExpectedProxyPage(Number number, bool rotated, bool subtractOverall)
        : m_number(std::move(number)), m_sign(rotated ? -1 : 1),
          m_overallSign(rotated && subtractOverall ? -1 : 1) {}

    std::pair<double, double> at(const QString& left, const QString& top) const {
        return {m_number(left) + m_overallSign * m_number(u("整体与左")),
                m_number(top) + m_overallSign * m_number(u("整体与上"))};
    }
    std::pair<double, double> item(const char* prefix) const {
        return at(u(prefix) + u("与左"), u(prefix) + u("与上"));
    }
    // A cell or a mark: always in its own size.
    void add(const QString& t, std::pair<double, double> p, double size = 10, int weight = 0) {
        texts.append({t, p.first, p.second, size, weight});
    }
    // A text at a place, in 10 points or fitted to its place (a date part).
    void text(const QString& t, std::pair<double, double> p) {
        texts.append({t, p.first, p.second, 10, 0, true});
    }
    // A text, which may be fitted to its place.
    void plain(const char* prefix, const QString& t) {
        texts.append({t, item(prefix).first, item(prefix).second, 10, 0, true});
    }
    // A text in its own size, its second line 0.4 × the size further, or both fitted to their place.
    void wrapped(const char* prefix, const QString& first, const QString& second, int weight = 0) {
        const double size = m_number(u(prefix) + u("字体大小"));
        const auto p = item(prefix);
        texts.append({first, p.first, p.second, size, weight, true});
        if (!second.isEmpty())
            texts.append(
                {second, p.first, p.second + m_sign * 0.4 * size, size, weight, false, true, m_sign * 0.4});
    }
    // The amount's cells from the 分 cell on, one spacing apart, then the mark 0.6 units beyond.
    void figures(const QString& cells) {
        const auto base = item("人民币小写");
        const double s = m_number(u("人民币小写间距"));
        const qsizetype n = cells.size();
        for (qsizetype k = 1; k <= n; ++k)
            add(cells.mid(n - k, 1), {base.first - m_sign * s * double(k - 1), base.second});
        add(u("￥"), {base.first - m_sign * (0.6 + s * double(n)), base.second});
    }

    QList<ExpectedText> texts;

  private:
    Number m_number;
    double m_sign, m_overallSign;
};
