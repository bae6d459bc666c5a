"""Says a line with a neural voice from the model hub, in the mood that the line asks for."""

import functools
import tempfile
import zlib
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import numpy as np
from scipy import signal

from catalogue import VOICE
from dsp import RATE, fade, gain, highpass, samples
from inspection import decode, pitch_range
from mastering import encode, master

DEFAULT_VOICE = "en_US-ljspeech-medium"
VOICES = "rhasspy/piper-voices"
FASTEST = 0.75  # a line that has to be said faster than this, against its mood, needs fewer words
SENTENCE_PAUSE = 0.25  # seconds between two sentences of one line
TAKES = 8  # how many times each line is said, of which the clearest is kept
# The clearest take is the one of which a small recogniser is surest that it says the line's words.
LISTENER = "openai/whisper-base"
# A take is as clear as the clearest when the recogniser finds its words at least half as likely.
AS_CLEAR = np.log(2)
LISTENING_RATE = 16000
QUIET = 0.5  # seconds of silence around a line that is listened to, as in a quiet room
ONSET = 0.03  # seconds kept before a line grows loud, which hold the start of its first sound
_STRESS, _SECONDARY = "ˈ", "ˌ"
_PUNCTUATION = ",.!?;:"
_VOWELS = set("aeiouyæɐɑɒɔəɘɚɛɜɝɞɤɨɪʉʊʌʏ")

_voice_name = DEFAULT_VOICE

# Words that the voice says otherwise, in the sounds of its reading; ˈ marks the stress.
PRONUNCIATIONS = {
    "ah": "ˈɑː",
    "good": "ɡˈʊːd",  # said short, it is heard as another word
    "sunquill": "sˈʌn kwˈɪl",
    "wow": "wˈaːʊ",  # with a short first vowel it sounds like "well"
}


@dataclass(frozen=True)
class Mood:
    length: float  # the voice's own pace, against its usual one; above 1 is slower
    liveliness: float  # how much the voice varies its sound (its noise scale)
    swing: float  # how much it varies the lengths of its sounds (its noise width)
    semitones: float  # a small shift of pitch, which also shortens or lengthens the line
    softness: float  # 0 leaves the high range alone, 1 takes most of it away
    takes: int = TAKES  # how many times each line is said
    # Of the takes as clear as the clearest, keep the one whose pitch moves most, as a person's
    # praise does, rather than the clearest.
    tuneful: bool = False


def use_voice(name):
    """Chooses the voice, by its name in the model hub's collection, such as "en_GB-cori-high",
    and downloads it unless it is at hand. Processes started after this speak with it too."""
    global _voice_name
    _model_files(name)
    _voice_name = name


def _model_path(name, suffix):
    from huggingface_hub import hf_hub_download

    language, speaker, quality = name.split("-")
    folder = f"{language.split('_')[0]}/{language}/{speaker}/{quality}"
    return hf_hub_download(VOICES, f"{folder}/{name}.onnx{suffix}")


@functools.cache
def _model_files(name):
    return _model_path(name, ""), _model_path(name, ".json")


def _load(name, seed):
    """A fresh voice whose chance is tied to `seed`: the model draws its noise from a generator
    that is seeded when the model is loaded."""
    import onnxruntime
    from piper import PiperVoice

    onnxruntime.set_seed(seed)
    return PiperVoice.load(*_model_files(name))


def _word(written):
    return written.strip("*,.!?").lower()


def _pronounced(chunk, word):
    """A word's sounds, as the table of pronunciations has them, its punctuation kept."""
    said = PRONUNCIATIONS.get(_word(word))
    return said + chunk[len(chunk.rstrip(_PUNCTUATION)) :] if said else chunk


def _leaned_on(chunk, word):
    """Stresses a starred word that the voice's reading left unstressed."""
    if not word.startswith("*") or _STRESS in chunk:
        return chunk
    if _SECONDARY in chunk:
        return chunk.replace(_SECONDARY, _STRESS, 1)
    vowel = next((i for i, sound in enumerate(chunk) if sound in _VOWELS), None)
    return chunk if vowel is None else chunk[:vowel] + _STRESS + chunk[vowel:]


def _reading(voice, text):
    """The sounds of each sentence, with the table's pronunciations and the starred words stressed.
    Where the voice's reading runs words together, so that they cannot be told apart, it is left
    as it is."""
    words = text.split()
    sentences = ["".join(sentence).split(" ") for sentence in voice.phonemize(text.replace("*", ""))]
    if sum(map(len, sentences)) != len(words):
        return [list(" ".join(chunks)) for chunks in sentences]
    reading, start = [], 0
    for chunks in sentences:
        mine = words[start : start + len(chunks)]
        start += len(chunks)
        reading.append(list(" ".join(_leaned_on(_pronounced(chunk, word), word)
                                     for chunk, word in zip(chunks, mine))))
    return reading


def _say(voice, sentences, mood, pace):
    from piper import SynthesisConfig

    settings = SynthesisConfig(length_scale=mood.length * pace, noise_scale=mood.liveliness,
                               noise_w_scale=mood.swing, normalize_audio=False)
    pause = np.zeros(round(SENTENCE_PAUSE * voice.config.sample_rate))
    parts = [voice.phoneme_ids_to_audio(voice.phonemes_to_ids(sentence), settings)
             for sentence in sentences]
    sound = np.concatenate([part for each in parts for part in (pause, each)][1:])
    # Read at a slightly different rate, the line is shifted in pitch.
    rate = Fraction(RATE / voice.config.sample_rate / 2 ** (mood.semitones / 12)).limit_denominator(500)
    return signal.resample_poly(sound, rate.numerator, rate.denominator)


def _heard_seconds(sound):
    """How long the line lasts once its silences are trimmed, as mastering trims them."""
    level = np.abs(sound) / np.abs(sound).max()
    start, end = np.argmax(level > gain(-36)), len(sound) - np.argmax(level[::-1] > gain(-52))
    return (end - start) / RATE


def _start_promptly(sound):
    """Shortens the murmur that some voiced first sounds begin with, where it would be heard as
    a late start, and keeps the first sound's own beginning."""
    level = np.abs(sound) / np.abs(sound).max()
    loud = np.argmax(level > gain(-30))
    return sound[max(0, loud - samples(ONSET)) :] if loud > samples(ONSET) else sound


def as_heard(sound):
    """A line as a recogniser is given it: at its rate, with a little silence around it."""
    quiet = np.zeros(round(QUIET * LISTENING_RATE))
    return np.concatenate([quiet, signal.resample_poly(sound, LISTENING_RATE, RATE), quiet])


@functools.cache
def _listener():
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor

    torch.set_num_threads(1)  # each line is recorded in a process of its own
    return (WhisperProcessor.from_pretrained(LISTENER),
            WhisperForConditionalGeneration.from_pretrained(LISTENER).eval())


def _sureness(sound, text):
    """The log of the chance that the listener writes down just this text, as it is written, on
    hearing the take."""
    import torch

    processor, model = _listener()
    features = processor.feature_extractor(as_heard(sound), sampling_rate=LISTENING_RATE,
                                           return_tensors="pt")
    tokenizer = processor.tokenizer
    start = tokenizer.convert_tokens_to_ids(["<|startoftranscript|>", "<|en|>", "<|transcribe|>",
                                             "<|notimestamps|>"])
    written = tokenizer.encode(" " + text, add_special_tokens=False) + [tokenizer.eos_token_id]
    tokens = torch.tensor([start + written])
    with torch.no_grad():
        logits = model(input_features=features.input_features, decoder_input_ids=tokens[:, :-1]).logits
    chances = torch.log_softmax(logits[0, len(start) - 1 :], dim=-1)
    return chances.gather(1, tokens[0, len(start) :, None]).sum().item()


def _take(text, mood, limit, number):
    voice = _load(_voice_name, zlib.crc32(text.encode()) + number)
    sentences = _reading(voice, text)
    pace = 1.0
    sound = _start_promptly(_say(voice, sentences, mood, pace))
    # The end fades out over 15 ms, and the encoder may pad a little.
    while limit and (seconds := _heard_seconds(sound)) > limit - 0.03:
        pace *= 0.97 * (limit - 0.03) / seconds
        if pace < FASTEST:
            raise ValueError(f'"{text}" cannot be said in {limit} s')
        sound = _start_promptly(_say(voice, sentences, mood, pace))
    return sound


def _tune(take):
    """How far a take's pitch moves in the very file that it would become: the tracker counts
    whole frames, so where the file's sound starts matters."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "take.mp3"
        encode(master(take, VOICE, loops=False), path, loops=False)
        return pitch_range(decode(path).mean(axis=1))


def speak(text, mood, limit):
    """The clearest of a few takes, each with chance of its own, or for a tuneful mood the liveliest
    of the clearest; the first of equals."""
    takes, hurried = [], None
    for number in range(mood.takes):
        try:
            takes.append(_take(text, mood, limit, number))
        except ValueError as error:  # this take is too slow to fit; another may be quicker
            hurried = hurried or error
    if not takes:
        raise hurried
    takes = [fade(take - mood.softness * highpass(take, 3500), fall=0.03) for take in takes]
    if len(takes) == 1:
        return takes[0]
    plain = text.replace("*", "")
    sureness = [_sureness(take, plain) for take in takes]
    if not mood.tuneful:
        return takes[int(np.argmax(sureness))]
    clear = [take for take, sure in zip(takes, sureness) if sure >= max(sureness) - AS_CLEAR]
    return max(clear, key=_tune)
