#!/usr/bin/env bash
# carrier --plot on Qt's offscreen platform: every chart in every format, the options, and the
# errors. Usage: plot_command_test.sh CARRIER CARRIER_SWEEP
set -euo pipefail
carrier=$1
sweep=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM  # it must find its own way without a display
export XDG_RUNTIME_DIR=$folder

fail() { echo "FAIL: $*" >&2; exit 1; }

for chart in fermi electrons holes; do
  for format in png svg pdf; do
    "$carrier" --plot "$folder/$chart.$format" --chart "$chart" --width 640 --height 480 2>/dev/null ||
      fail "$chart.$format: exit $?"
    [ -s "$folder/$chart.$format" ] || fail "$chart.$format is empty"
  done
done
file "$folder/electrons.png" | grep -q '640 x 480' || fail "electrons.png is not 640 x 480"
head -c 5 "$folder/holes.pdf" | grep -q '%PDF-' || fail "holes.pdf is not a PDF"
grep -q '<svg' "$folder/fermi.svg" || fail "fermi.svg is not SVG"

# Variables set to nothing name no display either.
DISPLAY= QT_QPA_PLATFORM= "$carrier" --plot "$folder/empty.png" 2>/dev/null ||
  fail "with DISPLAY and QT_QPA_PLATFORM empty: exit $?"

"$carrier" --plot "$folder/log.png" --log --x T --compare-ND1 1e15,1e17 --fit 20:50:0.75 \
  2>/dev/null || fail "the options: exit $?"

# Every model option carrier-sweep takes, and the ionized fractions.
"$carrier" --plot "$folder/gaas.png" --material GaAs --statistics fermi-dirac --donor 6:1e17 \
  --chart electrons --log 2>/dev/null || fail "a model: exit $?"
# --x names the axis and, with a number, an alloy's composition.
for x in 0.2 0.53; do
  "$carrier" --plot "$folder/alloy$x.svg" --material InGaAs --x "$x" --x T --log 2>/dev/null ||
    fail "an alloy of x = $x against T: exit $?"
done
! cmp -s "$folder/alloy0.2.svg" "$folder/alloy0.53.svg" || fail "the composition changes nothing"
"$carrier" --plot "$folder/fractions.svg" --chart ionization 2>/dev/null ||
  fail "the ionized fractions: exit $?"
grep -q '>Σ<' "$folder/fractions.svg" || fail "fractions.svg has no legend"

# Both programs read the regional setting alike, also one that is not installed (a French name
# with no French setting here: the C library's "." is in force, so "1,5e16" is refused by both).
for setting in fr_FR.UTF-8 de_DE.UTF-8 C; do
  sweep_status=0 plot_status=0
  LC_ALL=$setting "$sweep" --ND1 1,5e16 >/dev/null 2>&1 || sweep_status=$?
  LC_ALL=$setting "$carrier" --plot "$folder/regional.png" --ND1 1,5e16 >/dev/null 2>&1 ||
    plot_status=$?
  [ "$sweep_status" = "$plot_status" ] ||
    fail "under $setting carrier-sweep exits $sweep_status, carrier --plot $plot_status"
done

# Numbers with the separator in force: under de_DE "1,5e15" is one concentration.
if locale -a | grep -qix 'de_DE.utf8'; then
  LC_ALL=de_DE.UTF-8 "$carrier" --plot "$folder/de.svg" --compare-ND1 '1,5e15;1e17' 2>/dev/null ||
    fail "a list under de_DE: exit $?"
  grep -q 'ND1 = 1,5e15' "$folder/de.svg" || fail "de.svg has no curve for 1,5e15"
  grep -q 'ND1 = 1e17' "$folder/de.svg" || fail "de.svg has no curve for 1e17"
fi

# Measured data as markers, and with --fit-params the fitted model and its report in the SVG.
examples=$(dirname "$0")/../../data/examples
"$carrier" --plot "$folder/data.svg" --data "$examples/si_hall.txt" --log --x T 2>/dev/null ||
  fail "measured data: exit $?"
grep -q 'si_hall.txt' "$folder/data.svg" || fail "data.svg names no data in its legend"
"$carrier" --plot "$folder/fit.svg" --material Si-constant-masses --gD 2 --gA 4 --NA1 1e13 --log \
  --data "$examples/si_hall.txt" --fit-params dED1,ND1,NA1 --fit-start data 2>/dev/null ||
  fail "a fit: exit $?"
grep -q 'dED1 = 44.9' "$folder/fit.svg" || fail "fit.svg does not report the fitted energy"
grep -q '>てはめた<' "$folder/fit.svg" || fail "fit.svg does not name the fitted model"  # runs split by script
printf 'T_K\tp_cm3\n30\t1e12\n' >"$folder/holes.txt"
status=0
"$carrier" --plot "$folder/h.png" --data "$folder/holes.txt" 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'holes' "$folder/err" || fail "p data on the n chart: $status"

# The Hall coefficient: measured and fitted through its sign reversal, the fit's report in the
# note; density data are refused on it, and Hall data on the density charts.
examples=$(dirname "$0")/../../data/examples
"$carrier" --plot "$folder/hall.svg" --chart hall --material Ge --statistics fermi-dirac \
  --dEA1 11 --NA1 3e15 --gA 4 --dED1 12 --ND1 5e13 --gD 2 --mobility-ratio 1.5 \
  --data "$examples/ge_hall.txt" --fit-params NA1,ND1,b --lang en 2>/dev/null ||
  fail "a Hall chart: exit $?"
grep -q 'b = 2.09954' "$folder/hall.svg" || fail "hall.svg does not give the fitted b"
grep -q 'R_H &lt; 0' "$folder/hall.svg" || fail "hall.svg does not name the negative branch"
"$carrier" --plot "$folder/hall-model.png" --chart hall --material Ge --mobility-ratio 2 \
  2>/dev/null || fail "a Hall chart of the model alone: exit $?"
for data in si_hall.txt:hall ge_hall.txt:electrons; do
  status=0
  "$carrier" --plot "$folder/u.png" --data "$examples/${data%%:*}" --chart "${data##*:}" \
    2>"$folder/err" || status=$?
  [ "$status" -ne 0 ] && [ -s "$folder/err" ] || fail "${data}: exits with $status"
done

# The Hall lab's charts of its raw readings, with the joint fit's power laws named; silicon's
# resistivity against its doping and its dopants' ionized share.
lab=(--data "$examples/ge_hall_lab.txt" --current 1mA --field 0.5T --thickness 0.5mm --lang en)
joint=(--material Ge --statistics fermi-dirac --dEA1 11 --NA1 3e15 --gA 4 --dED1 12 --ND1 5e13
       --gD 2 --fit-params NA1,ND1,mu_n300,k_n,mu_p300,k_p)
for chart in conductivity resistivity hall-mobility; do
  "$carrier" --plot "$folder/$chart.svg" --chart "$chart" "${lab[@]}" 2>/dev/null ||
    fail "--chart $chart of the lab's readings: exit $?"
  grep -q 'measured' "$folder/$chart.svg" || fail "$chart.svg names no measured points"
done
"$carrier" --plot "$folder/mobility.svg" --chart hall-mobility "${lab[@]}" "${joint[@]}" \
  2>/dev/null || fail "--chart hall-mobility with the joint fit: exit $?"
grep -q '(T/300 K)^-1.66' "$folder/mobility.svg" || fail "mobility.svg does not give mu_n's power"
"$carrier" --plot "$folder/irvin.svg" --chart irvin --lang en 2>/dev/null ||
  fail "--chart irvin: exit $?"
grep -q 'ASTM F723, boron' "$folder/irvin.svg" || fail "irvin.svg does not name the standard"
"$carrier" --plot "$folder/share.svg" --chart ionized-share --temperature 77 --dopant arsenic \
  --lang en 2>/dev/null || fail "--chart ionized-share: exit $?"
grep -q 'arsenic, Altermatt' "$folder/share.svg" || fail "share.svg does not name arsenic"
status=0
"$carrier" --plot "$folder/u.png" --chart conductivity --data "$examples/ge_hall.txt" \
  2>"$folder/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'sigma_S_cm' "$folder/err" ||
  fail "a conductivity chart of data without it: exit $status"

# A defect system's formation-energy diagram, its Fermi level named.
defects=$(dirname "$0")/../defects/data
"$carrier" --plot "$folder/formation.svg" --chart formation --defects "$defects/nacl.yaml" \
  --lang en 2>/dev/null || fail "a formation-energy diagram: exit $?"
grep -q 'EF = 1.500 eV (500 K)' "$folder/formation.svg" || fail "formation.svg does not give EF"
grep -q 'v_Cl' "$folder/formation.svg" || fail "formation.svg does not name v_Cl"

# The carriers' distributions in energy, with their integrals in the legend.
"$carrier" --plot "$folder/distribution.svg" --chart distribution --temperature 300 --log \
  2>/dev/null || fail "a distribution: exit $?"
grep -q '9.90650E+15' "$folder/distribution.svg" || fail "distribution.svg does not give n"

# A scan at one temperature: the levels against ND1, the end of the scan labelled on its axis.
"$carrier" --plot "$folder/scan.svg" --scan ND1=log:1e14:1e19:21 --temperature 300 --chart fermi \
  2>/dev/null || fail "a scan: exit $?"
for text in 'ND1 [cm-3]' '>EF<' '>Ec<' '>ED1<' '1E+19'; do
  grep -qF -- "$text" "$folder/scan.svg" || fail "scan.svg has no $text"
done
"$carrier" --plot "$folder/scan-densities.svg" --scan dED1=lin:10:100:10 2>/dev/null ||
  fail "a scan of the densities: exit $?"
grep -qF '>N⁺<' "$folder/scan-densities.svg" || fail "the densities' scan names no N⁺"
status=0
"$carrier" --plot "$folder/u.png" --scan ND2=lin:1:2:3 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'ND2' "$folder/err" || fail "a species the model lacks: $status"

# The publication style at a journal's column width: 85 mm x 60 mm at 300 dpi is 1004 x 709 px
# and says 300 dpi (11811 dots per metre) in its pHYs; the SVG says its size in mm, draws every
# text in one sans-serif face and writes its units with superscripts (a run of their own: the
# face has no glyph for them, and the writer splits the text where another face stands in).
figure=(--style publication --width 85mm --height 60mm --log --compare-ND1 '1e15;1e17'
        --fit 20:50:0.75)
"$carrier" --plot "$folder/paper.png" "${figure[@]}" --dpi 300 2>"$folder/err" || fail "paper.png: $?"
# --style is ours, not Qt's widget style.
! grep -q 'style override' "$folder/err" || fail "Qt took --style as its own: $(cat "$folder/err")"
python3 - "$folder/paper.png" <<'PYTHON' || fail "paper.png is not 1004 x 709 px at 300 dpi"
import struct, sys
data = open(sys.argv[1], 'rb').read()
width, height = struct.unpack('>II', data[16:24])
at = data.find(b'pHYs')
x, y, unit = struct.unpack('>IIB', data[at + 4:at + 13])
sys.exit(0 if (width, height, x, y, unit) == (1004, 709, 11811, 11811, 1) else 1)
PYTHON
"$carrier" --plot "$folder/paper.svg" "${figure[@]}" 2>/dev/null || fail "paper.svg: $?"
grep -q 'width="85[.0-9]*mm" height="60[.0-9]*mm"' "$folder/paper.svg" || fail "paper.svg is not 85 x 60 mm"
for text in '>n [cm<' '>⁻<' '>³]<' '>1000/T [K<' '>¹]<' "font-family=\"'IPAPGothic', sans-serif\""; do
  grep -qF -- "$text" "$folder/paper.svg" || fail "paper.svg has no $text"
done
! grep -q 'IPAPMincho' "$folder/paper.svg" || fail "paper.svg draws a text in the serif face"
"$carrier" --plot "$folder/paper.pdf" "${figure[@]}" 2>/dev/null || fail "paper.pdf: $?"
[ "$(head -c 5 "$folder/paper.pdf")" = "%PDF-" ] || fail "paper.pdf is not a PDF"
# Ionized fractions on a logarithmic axis, where freeze-out reads: decades down to the
# compensation NA/ND = 1e-3 and one below.
"$carrier" --plot "$folder/ionization.svg" --chart ionization --log --material Si --ND1 1e16 \
  --NA1 1e13 2>/dev/null || fail "--chart ionization --log: exit $?"
grep -q '>1E-04<' "$folder/ionization.svg" || fail "ionization.svg has no decade below NA/ND"

# --style default is the look without the option, byte for byte.
"$carrier" --plot "$folder/plain.svg" --log 2>/dev/null
"$carrier" --plot "$folder/default.svg" --log --style default 2>/dev/null
cmp -s "$folder/plain.svg" "$folder/default.svg" || fail "--style default changes the picture"

# Help without a display; usage errors exit 2 and say why.
"$carrier" --help >"$folder/help" || fail "--help: exit $?"
grep -q -- '--compare-ND1' "$folder/help" || fail "--help lists no options"
for arguments in "--compare-ND1 1;2;3;4;5;6;7;8;9" "--fit 0:inf:nan" "--fit 10:1000" \
                 "--separator ;" "--chart ionization --x T" "--ND1" \
                 "--data x.txt --chart fermi" "--fit-params ND1" "--data x.txt --open y.txt" \
                 "--temperature 300" "--chart distribution --x T" "--chart densities" \
                 "--scan ND1=log:0:1e19:5" "--scan ND1=lin:1:2:1" "--scan XY1=lin:1:2:3" \
                 "--scan ND1=lin:1:2:3 --chart holes" "--scan ND1=lin:1:2:3 --temperatures 1:2:1" \
                 "--scan ND1=lin:1:2:3 --log" "--style fancy" "--width 85furlong" "--width 85mm --height 600" \
                 "--dpi 0" "--dpi -300" "--dpi 2401" "--dpi 3e2" "--width 0mm" "--width 2000mm" \
                 "--log --fit 2000:3000:0" "--log --fit 20:50:1e300" "--chart fermi --log" \
                 "--chart fermi --fit 20:50:0.75" "--chart hall --open x.txt" "--chart hall --x T" \
                 "--x t" "--x 1000/t" "--chart formation" "--defects x.yaml" \
                 "--chart formation --defects x.yaml --ND1 1e15" "--chart conductivity" \
                 "--chart hall-mobility --data x.txt --x T" "--chart irvin --data x.txt" \
                 "--chart irvin --temperature 300" "--chart ionized-share --log"; do
  status=0
  # shellcheck disable=SC2086
  "$carrier" --plot "$folder/u.png" $arguments 2>"$folder/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$arguments' exits with $status"
  [ -s "$folder/err" ] || fail "'$arguments' says nothing"
done
grep -q '8 個まで' <("$carrier" --plot "$folder/u.png" --compare-ND1 '1;2;3;4;5;6;7;8;9' 2>&1) ||
  fail "too many curves does not say how many can be drawn"

# A picture of more pixels than can be held is refused at once.
status=0
"$carrier" --plot "$folder/huge.png" --width 20000 --height 20000 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] || fail "a 400-megapixel PNG exits with $status"
grep -q '大きすぎます' "$folder/err" || fail "a 400-megapixel PNG is not refused by its size"
[ ! -e "$folder/huge.png" ] || fail "a refused PNG left a file"

# Errors: exit 1 with a message, and no file left under the name.
status=0
"$carrier" --plot "$folder/bad.png" --ND1 abc 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] || fail "a bad input exits with $status"
grep -q "'abc' は浮動小数点数ではありません" "$folder/err" || fail "no message for a bad input"
[ ! -e "$folder/bad.png" ] || fail "a failed plot left a file"
status=0
"$carrier" --plot "$folder/no/such/folder/x.png" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "an unwritable path exits with $status"
status=0
"$carrier" --plot "$folder/x.png" --chart nothing 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a usage error exits with $status"

# English on request: --lang en, or CARRIER_LANG=en (--lang wins; another value is ignored);
# Japanese, the default, otherwise.
"$carrier" --plot "$folder/ja.svg" --chart electrons 2>/dev/null || fail "ja.svg: exit $?"
grep -q '電子密度' "$folder/ja.svg" || fail "the default chart title is not Japanese"
"$carrier" --lang en --plot "$folder/en.svg" --chart electrons --data "$examples/si_hall.txt" \
  2>/dev/null || fail "en.svg: exit $?"
grep -q 'Electron density against temperature' "$folder/en.svg" || fail "--lang en: no English title"
grep -q 'Density \[cm-3\]' "$folder/en.svg" || fail "--lang en: no English axis title"
CARRIER_LANG=en "$carrier" --plot "$folder/env.svg" --chart holes 2>/dev/null || fail "env.svg: exit $?"
grep -q 'Hole density against temperature' "$folder/env.svg" || fail "CARRIER_LANG=en: no English title"
CARRIER_LANG=fr "$carrier" --plot "$folder/fr.svg" --chart holes 2>/dev/null || fail "fr.svg: exit $?"
grep -q '>正孔' "$folder/fr.svg" || fail "an unknown CARRIER_LANG is not ignored"
"$carrier" --lang en --help >"$folder/help"
grep -q '^Usage: carrier' "$folder/help" || fail "--lang en --help is not English"
grep -q -- '--lang CODE' "$folder/help" || fail "--help does not list --lang"
status=0
CARRIER_LANG=en "$carrier" --plot "$folder/u.png" --dpi 0 2>"$folder/err" || status=$?
[ "$status" -eq 2 ] || fail "an English usage error exits with $status"
grep -q -- '--dpi is a whole number from 1 to 2400: 0' "$folder/err" || fail "the usage error is not English"
status=0
CARRIER_LANG=en "$carrier" --lang ja --plot "$folder/u.png" --ND1 abc 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] || fail "--lang ja with a bad value exits with $status"
grep -q "'abc' は浮動小数点数ではありません" "$folder/err" || fail "--lang ja does not win over CARRIER_LANG"
for arguments in "--lang fr" "--lang fr --help" "--lang"; do
  status=0
  # shellcheck disable=SC2086
  "$carrier" $arguments 2>"$folder/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$arguments' exits with $status"
done
grep -q 'ja, en' <("$carrier" --lang fr 2>&1) || fail "--lang fr does not list the languages"
# Without --plot the window takes no options of its own: anything but Qt's is a usage error, found
# without a display; Qt's options still reach Qt (an unknown platform is Qt's failure, not ours).
for arguments in "--bogus" "--ND1 abc" "--chart fermi" "picture.png" "-style fusion --dpi 300"; do
  status=0
  # shellcheck disable=SC2086
  "$carrier" $arguments 2>"$folder/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$arguments' without --plot exits with $status"
  [ -s "$folder/err" ] || fail "'$arguments' without --plot says nothing"
done
grep -q -- '--ND1 は --plot FILE とともに使うオプションです' <("$carrier" --ND1 abc 2>&1) ||
  fail "--ND1 without --plot does not say it needs --plot"
grep -q -- 'Unknown option: --bogus' <("$carrier" --lang en --bogus 2>&1) ||
  fail "--bogus is not named"
status=0
timeout 20 "$carrier" -platform no-such-platform >/dev/null 2>"$folder/err" || status=$?
[ "$status" -ne 2 ] && grep -q 'no-such-platform' "$folder/err" ||
  fail "-platform does not reach Qt (exit $status)"
# Qt's own options before it do not hide --lang from the window.
status=0
timeout 20 "$carrier" -platform offscreen --lang fr 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--lang fr after a Qt option exits with $status"

# A table with a temperature of 0 names its row; a negative concentration to compare is refused.
"$sweep" --save "$folder/zero.txt" >/dev/null
sed -i '3s/^30/0/' "$folder/zero.txt"
status=0
"$carrier" --plot "$folder/zero.png" --open "$folder/zero.txt" --lang en 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] && grep -q "row 3 has T = 0 K" "$folder/err" ||
  fail "a table with T = 0 in row 3 gives exit $status: $(cat "$folder/err")"
status=0
"$carrier" --plot "$folder/negative.png" --compare-ND1 1e15,-1 2>"$folder/err" || status=$?
[ "$status" -eq 2 ] && [ ! -e "$folder/negative.png" ] ||
  fail "--compare-ND1 -1 gives exit $status"

# Options the data leave unused are named, and the figure is drawn.
"$carrier" --plot "$folder/unused.png" --material Si-constant-masses --lang en \
  --data "$(dirname "$0")/../../data/examples/si_hall.txt" --current 1mA 2>"$folder/err" ||
  fail "density data with --current exit $?"
grep -q -- "--current is not used" "$folder/err" && [ -s "$folder/unused.png" ] ||
  fail "--current with density data is not named: $(cat "$folder/err")"

echo "carrier --plot: every chart and format, options and errors in order"
