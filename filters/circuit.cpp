#include "filters/circuit.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kelvra {
namespace {

using Matrix = std::vector<std::vector<Complex>>;

// Dense elimination with partial pivoting on the augmented matrix; empty when singular.
std::vector<Complex> eliminate(Matrix a) {
    const int size = int(a.size());
    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int r = col + 1; r < size; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        if (std::abs(a[pivot][col]) == 0.0)
            return {};
        std::swap(a[col], a[pivot]);
        for (int r = col + 1; r < size; ++r) {
            const Complex f = a[r][col] / a[col][col];
            if (f == Complex(0.0))
                continue;
            for (int c = col; c <= size; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    std::vector<Complex> x(size);
    for (int r = size - 1; r >= 0; --r) {
        Complex s = a[r][size];
        for (int c = r + 1; c < size; ++c)
            s -= a[r][c] * x[c];
        x[r] = s / a[r][r];
    }
    return x;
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

void Circuit::opAmp(int plus, int minus, int output) {
    checkNode(plus);
    checkNode(minus);
    checkNode(output);
    opAmps_.push_back({plus, minus, output});
}

std::vector<Complex> Circuit::solve(double w) const {
    const int n = nodeCount_;
    const int size = n + int(sources_.size()) + int(opAmps_.size());
    Matrix a(size, std::vector<Complex>(size + 1, Complex(0.0)));
    auto row = [](int node) { return node - 1; };
    for (const Element& e : elements_) {
        Complex y;
        switch (e.kind) {
        case Kind::Resistor: y = Complex(1.0 / e.value, 0.0); break;
        case Kind::Inductor: y = Complex(0.0, -1.0 / (w * e.value)); break;
        case Kind::Capacitor: y = Complex(0.0, w * e.value); break;
        }
        if (e.a != kGround)
            a[row(e.a)][row(e.a)] += y;
        if (e.b != kGround)
            a[row(e.b)][row(e.b)] += y;
        if (e.a != kGround && e.b != kGround) {
            a[row(e.a)][row(e.b)] -= y;
            a[row(e.b)][row(e.a)] -= y;
        }
    }
    // One extra unknown per source and op-amp: the current it drives into its node.
    int extra = n;
    for (const Source& s : sources_) {
        a[row(s.node)][extra] += 1.0;
        a[extra][row(s.node)] = 1.0;
        a[extra][size] = s.volts;
        ++extra;
    }
    for (const OpAmp& o : opAmps_) {
        a[row(o.output)][extra] += 1.0;
        if (o.plus != kGround)
            a[extra][row(o.plus)] += 1.0;
        if (o.minus != kGround)
            a[extra][row(o.minus)] -= 1.0;
        ++extra;
    }
    const std::vector<Complex> x = eliminate(std::move(a));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Complex> v(n + 1, Complex(0.0));
    for (int i = 1; i <= n; ++i)
        v[i] = x.empty() ? Complex(nan, nan) : x[i - 1];
    return v;
}

double decibels(Complex ratio) { return 20.0 * std::log10(std::abs(ratio)); }

} // namespace kelvra
