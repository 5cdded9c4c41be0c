# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for nomenkin: the commands, their options, and for a list the names
# registered in the folder's Lists.dat (the folder of -C, else the current one).

_nomenkin_lists() {
    local folder=$1 registry line
    registry="${folder:-.}/Lists.dat"
    [[ -r $registry ]] || return
    # One quoted name a line, in Windows-1252; empty slots are "".
    while IFS= read -r line; do
        line=${line%$'\r'}
        line=${line#\"}
        line=${line%\"}
        [[ -n $line ]] && printf '%s\n' "$line"
    done < <(iconv -f WINDOWS-1252 -t UTF-8 "$registry" 2>/dev/null)
}

_nomenkin() {
    local cur prev words cword
    _init_completion || return

    local commands="search query export import sync"
    local common="-C --directory -h --help"
    local command="" folder="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        -C | --directory)
            folder=${words[i + 1]}
            folder=${folder/#\~/$HOME}
            ((i++))
            ;;
        -*) ;;
        *)
            if [[ -z $command ]]; then
                command=${words[i]}
            fi
            ;;
        esac
    done

    case $prev in
    -C | --directory)
        _filedir -d
        return
        ;;
    -o | --output)
        _filedir
        return
        ;;
    --into)
        local IFS=$'\n'
        COMPREPLY=($(compgen -W "$(_nomenkin_lists "$folder")" -- "$cur"))
        [[ -z $folder ]] && _filedir lst
        return
        ;;
    --columns)
        # The words, separated by commas: complete the one being typed.
        local done=${cur%"${cur##*,}"}
        COMPREPLY=($(compgen -P "$done" -W "name nickname height age phone email description \
location alias -" -- "${cur##*,}"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    --alias)
        return
        ;;
    esac

    case $command in
    "")
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --help-all --version" -- "$cur"))
        else
            # A command, or the folder or list file the window opens.
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            _filedir
        fi
        ;;
    search)
        COMPREPLY=($(compgen -W "$common --alias --close" -- "$cur"))
        ;;
    query)
        COMPREPLY=($(compgen -W "$common --no-header" -- "$cur"))
        ;;
    export)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$common --text --vcard --csv --pdf -o --output" -- "$cur"))
        else
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(_nomenkin_lists "$folder")" -- "$cur"))
            # A list file's path is taken in the folder of -C, which the shell is not in.
            [[ -z $folder ]] && _filedir lst
        fi
        ;;
    sync)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$common" -- "$cur"))
        else
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(_nomenkin_lists "$folder")" -- "$cur"))
            [[ -z $folder ]] && _filedir lst
        fi
        ;;
    import)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$common --into --columns --first-line-names" -- "$cur"))
        else
            # The contact file.
            _filedir '@(vcf|vcard|csv)'
        fi
        ;;
    esac
}
complete -F _nomenkin nomenkin
