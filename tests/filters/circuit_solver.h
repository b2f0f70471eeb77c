// A small complex nodal-analysis solver for checking filter designs as circuits: nodes, R, L, C and
// general admittance branches, ideal voltage sources and ideal op-amps, solved at one frequency at a
// time by modified nodal analysis. Test-tree only; header-only so any test can include it.
//
//   circuit::Circuit c;
//   int in = c.addNode(), out = c.addNode();
//   c.voltageSource(in, 1.0);
//   c.resistor(in, out, 1e3);
//   c.capacitor(out, circuit::ground, 1e-6);
//   std::complex<double> h = c.voltageAt(out, 2 * M_PI * 100.0);
#pragma once

#include <cmath>
#include <complex>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace circuit {

using Complex = std::complex<double>;
constexpr int ground = 0;

class Circuit {
public:
    // A new node; node 0 is ground and always exists.
    int addNode() { return ++nodeCount_; }

    void resistor(int a, int b, double ohms) {
        branch(a, b, [ohms](double) { return Complex(1.0 / ohms, 0.0); });
    }
    void capacitor(int a, int b, double farads) {
        branch(a, b, [farads](double w) { return Complex(0.0, w * farads); });
    }
    void inductor(int a, int b, double henries) {
        branch(a, b, [henries](double w) { return Complex(0.0, -1.0 / (w * henries)); });
    }
    // Any two-terminal element given by its admittance (siemens) at the angular frequency w.
    void admittance(int a, int b, std::function<Complex(double w)> y) { branch(a, b, std::move(y)); }

    // Ideal source holding node at the given voltage against ground.
    void voltageSource(int node, Complex volts) { sources_.push_back({node, volts}); }

    // Ideal op-amp (nullor): the output sources whatever current keeps V(plus) == V(minus);
    // the inputs draw no current.
    void opAmp(int plus, int minus, int output) { opAmps_.push_back({plus, minus, output}); }

    // All node voltages (index = node, [0] = ground = 0) at angular frequency w, rad/s.
    std::vector<Complex> solve(double w) const {
        const int n = nodeCount_;
        const int size = n + int(sources_.size()) + int(opAmps_.size());
        std::vector<std::vector<Complex>> a(size, std::vector<Complex>(size + 1, Complex(0.0)));
        auto row = [](int node) { return node - 1; };
        for (const Branch &b : branches_) {
            const Complex y = b.y(w);
            if (b.a != ground) a[row(b.a)][row(b.a)] += y;
            if (b.b != ground) a[row(b.b)][row(b.b)] += y;
            if (b.a != ground && b.b != ground) {
                a[row(b.a)][row(b.b)] -= y;
                a[row(b.b)][row(b.a)] -= y;
            }
        }
        int extra = n;
        for (const Source &s : sources_) {
            a[row(s.node)][extra] += 1.0; // source current into the node
            a[extra][row(s.node)] = 1.0;
            a[extra][size] = s.volts;
            ++extra;
        }
        for (const OpAmp &o : opAmps_) {
            a[row(o.output)][extra] += 1.0; // output current into the output node
            if (o.plus != ground) a[extra][row(o.plus)] += 1.0;
            if (o.minus != ground) a[extra][row(o.minus)] -= 1.0;
            ++extra;
        }
        const std::vector<Complex> x = gaussianElimination(std::move(a));
        std::vector<Complex> v(n + 1, Complex(0.0));
        for (int i = 1; i <= n; ++i) v[i] = x[i - 1];
        return v;
    }

    Complex voltageAt(int node, double w) const { return solve(w)[node]; }

private:
    struct Branch {
        int a, b;
        std::function<Complex(double)> y;
    };
    struct Source {
        int node;
        Complex volts;
    };
    struct OpAmp {
        int plus, minus, output;
    };

    void branch(int a, int b, std::function<Complex(double)> y) {
        if (a < 0 || b < 0 || a > nodeCount_ || b > nodeCount_) throw std::out_of_range("unknown node");
        branches_.push_back({a, b, std::move(y)});
    }

    // Dense elimination with partial pivoting on the augmented matrix.
    static std::vector<Complex> gaussianElimination(std::vector<std::vector<Complex>> a) {
        const int size = int(a.size());
        for (int col = 0; col < size; ++col) {
            int pivot = col;
            for (int r = col + 1; r < size; ++r)
                if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
            if (std::abs(a[pivot][col]) == 0.0) throw std::runtime_error("singular circuit");
            std::swap(a[col], a[pivot]);
            for (int r = col + 1; r < size; ++r) {
                const Complex f = a[r][col] / a[col][col];
                if (f == Complex(0.0)) continue;
                for (int c = col; c <= size; ++c) a[r][c] -= f * a[col][c];
            }
        }
        std::vector<Complex> x(size);
        for (int r = size - 1; r >= 0; --r) {
            Complex s = a[r][size];
            for (int c = r + 1; c < size; ++c) s -= a[r][c] * x[c];
            x[r] = s / a[r][r];
        }
        return x;
    }

    int nodeCount_ = 0;
    std::vector<Branch> branches_;
    std::vector<Source> sources_;
    std::vector<OpAmp> opAmps_;
};

// Gain in decibels of a complex ratio.
inline double decibels(Complex ratio) { return 20.0 * std::log10(std::abs(ratio)); }

} // namespace circuit
