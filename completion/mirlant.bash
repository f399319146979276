# bash completion for mirlant, vanto and ornex: their options, the values of --colours, the
# print spooler's queues for --printer, files for --print-file and, after vanto --run, the
# generator kinds and the names of their settings. Installed as "mirlant" where bash-completion
# looks for a command's completion, with "vanto" and "ornex" as links to it.

# The options of each program; those that end in "=" take their value in the same word.
_mirlant_suite_options() {
    local common="-h --help --version --colours= --no-mouse"
    case $1 in
        mirlant) echo "$common --printer --print-file --report --print" ;;
        vanto) echo "$common --printer --print-file --run --csv" ;;
        *) echo "$common" ;;
    esac
}

_mirlant_suite() {
    local program=${1##*/}
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--colours=r" comes as the words "--colours" "=" "r" where "=" breaks words (bash's
    # default), as one word where it does not; then the value offered keeps its "--colours=".
    local prefix=""
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    fi
    COMPREPLY=()
    if _mirlant_suite_values "$program" "$prev" "$cur"; then
        [[ -n $prefix ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
        return 0
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_mirlant_suite_options "$program")" -- "$cur")
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
    elif [[ $program == vanto && " ${COMP_WORDS[*]} " == *" --run "* ]]; then
        # The settings of a run, written name=value.
        mapfile -t COMPREPLY < <(compgen -W "seed= quantity= minimum= maximum= mean= sd= \
proportion= treatments= picks= largest=" -- "$cur")
        compopt -o nospace 2>/dev/null
    fi
    return 0
}

# The values of the option before the word being completed, cur, into COMPREPLY; fails when
# that option takes no value in this program.
_mirlant_suite_values() {
    local program=$1 option=$2 cur=$3 values
    case $program$option in
        *--colours) values="rgb 256 16 mono" ;;
        mirlant--printer | vanto--printer) values=$(lpstat -e 2>/dev/null) ;;
        mirlant--print-file | vanto--print-file)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return 0
            ;;
        mirlant--report) return 0 ;;  # nine answers separated by commas: nothing to offer
        vanto--run) values="1 2 3 4 5 6 7 8 9" ;;
        *) return 1 ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
}

complete -F _mirlant_suite mirlant vanto ornex
