local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('嵐の去った朝、街はいつもどおりの顔で動き\n出していた。');","KWA();","NAM('$OWNER');","NAR('俺は、会社へ向かう人波の中で、交差点の信\n号を待っていた。');","KWA();","NAM('$OWNER');","NAR('ゆうべ、城跡の空に落ちた大きな雷のことを\n考えながら。');","KWA();","EEN('label2');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
