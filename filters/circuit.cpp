#include "filters/circuit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kelvra {
namespace {

// A square matrix stored by rows.
struct Matrix {
    int size;
    std::vector<Complex> cells;
    explicit Matrix(int n) : size(n), cells(size_t(n) * n, Complex(0.0)) {}
    Complex& at(int r, int c) { return cells[size_t(r) * size + c]; }
};

// LU factorisation with partial pivoting in place; false when the matrix is singular.
bool factorise(Matrix& a, std::vector<int>& pivots) {
    const int n = a.size;
    pivots.resize(n);
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        // |z|^2 orders the candidates as |z| does, without a square root each.
        for (int r = col + 1; r < n; ++r)
            if (std::norm(a.at(r, col)) > std::norm(a.at(pivot, col)))
                pivot = r;
        if (a.at(pivot, col) == Complex(0.0))
            return false;
        pivots[col] = pivot;
        if (pivot != col)
            for (int c = 0; c < n; ++c)
                std::swap(a.at(col, c), a.at(pivot, c));
        for (int r = col + 1; r < n; ++r) {
            const Complex f = a.at(r, col) / a.at(col, col);
            a.at(r, col) = f;
            if (f == Complex(0.0))
                continue;
            for (int c = col + 1; c < n; ++c)
                a.at(r, c) -= f * a.at(col, c);
        }
    }
    return true;
}

// Solves the factorised system for b, in place.
void substitute(Matrix& lu, const std::vector<int>& pivots, std::vector<Complex>& b) {
    const int n = lu.size;
    for (int r = 0; r < n; ++r) {
        std::swap(b[r], b[pivots[r]]);
        for (int c = 0; c < r; ++c)
            b[r] -= lu.at(r, c) * b[c];
    }
    for (int r = n - 1; r >= 0; --r) {
        for (int c = r + 1; c < n; ++c)
            b[r] -= lu.at(r, c) * b[c];
        b[r] /= lu.at(r, r);
    }
}

} // namespace

void Circuit::checkNode(int node) const {
    if (node < 0 || node > nodeCount_)
        throw std::out_of_range("unknown circuit node");
}

void Circuit::add(Kind kind, int a, int b, double value) {
    checkNode(a);
    checkNode(b);
    elements_.push_back({kind, a, b, value});
}

void Circuit::resistor(int a, int b, double ohms) { add(Kind::Resistor, a, b, ohms); }
void Circuit::inductor(int a, int b, double henries) { add(Kind::Inductor, a, b, henries); }
void Circuit::capacitor(int a, int b, double farads) { add(Kind::Capacitor, a, b, farads); }

void Circuit::voltageSource(int node, Complex volts) {
    checkNode(node);
    sources_.push_back({node, volts});
}

void Circuit::currentSource(int node, Complex amps) {
    checkNode(node);
    currents_.emplace_back(node, amps);
}

void Circuit::opAmp(int plus, int minus, int output) {
    checkNode(plus);
    checkNode(minus);
    checkNode(output);
    opAmps_.push_back({plus, minus, output});
}

std::vector<Complex> Circuit::solve(double w) const { return solveAt(w, false).voltage; }

Circuit::Solution Circuit::solveWithSlope(double w) const { return solveAt(w, true); }

Circuit::Solution Circuit::solveAt(double w, bool slope) const {
    const int n = nodeCount_;
    const int size = n + int(sources_.size()) + int(opAmps_.size());
    // The system and, only when the slope is asked for, its derivative with respect to w.
    Matrix a(size), da(slope ? size : 0);
    std::vector<Complex> b(size, Complex(0.0));
    auto row = [](int node) { return node - 1; };
    auto stamp = [&row](Matrix& m, int p, int q, Complex y) {
        if (p != kGround)
            m.at(row(p), row(p)) += y;
        if (q != kGround)
            m.at(row(q), row(q)) += y;
        if (p != kGround && q != kGround) {
            m.at(row(p), row(q)) -= y;
            m.at(row(q), row(p)) -= y;
        }
    };
    for (const Element& e : elements_) {
        switch (e.kind) {
        case Kind::Resistor:
            stamp(a, e.a, e.b, Complex(1.0 / e.value, 0.0));
            break;
        case Kind::Inductor:
            stamp(a, e.a, e.b, Complex(0.0, -1.0 / (w * e.value)));
            if (slope)
                stamp(da, e.a, e.b, Complex(0.0, 1.0 / (w * w * e.value)));
            break;
        case Kind::Capacitor:
            stamp(a, e.a, e.b, Complex(0.0, w * e.value));
            if (slope)
                stamp(da, e.a, e.b, Complex(0.0, e.value));
            break;
        }
    }
    for (const auto& [node, amps] : currents_)
        if (node != kGround)
            b[row(node)] += amps;
    // One extra unknown per source and op-amp: the current it drives into its node.
    int extra = n;
    for (const Source& s : sources_) {
        a.at(row(s.node), extra) += 1.0;
        a.at(extra, row(s.node)) = 1.0;
        b[extra] = s.volts;
        ++extra;
    }
    for (const OpAmp& o : opAmps_) {
        a.at(row(o.output), extra) += 1.0;
        if (o.plus != kGround)
            a.at(extra, row(o.plus)) += 1.0;
        if (o.minus != kGround)
            a.at(extra, row(o.minus)) -= 1.0;
        ++extra;
    }
    Solution solution{std::vector<Complex>(n + 1, Complex(0.0)), {}};
    std::vector<int> pivots;
    if (!factorise(a, pivots)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::fill(solution.voltage.begin() + 1, solution.voltage.end(), Complex(nan, nan));
        if (slope)
            solution.slope = solution.voltage;
        return solution;
    }
    substitute(a, pivots, b);
    std::copy(b.begin(), b.begin() + n, solution.voltage.begin() + 1);
    if (slope) {
        // A x = b with b fixed: A dx/dw = -(dA/dw) x.
        std::vector<Complex> db(size, Complex(0.0));
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                db[r] -= da.at(r, c) * b[c];
        substitute(a, pivots, db);
        solution.slope.assign(n + 1, Complex(0.0));
        std::copy(db.begin(), db.begin() + n, solution.slope.begin() + 1);
    }
    return solution;
}

double decibels(Complex ratio) { return 20.0 * std::log10(std::abs(ratio)); }

} // namespace kelvra
