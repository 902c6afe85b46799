local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct27.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、目の前の景色がぐにゃりと歪んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……！？');","KWA();","NAM('$OWNER');","NAR('床も、壁も、カルヴォルンさんの背中も、ま\nるで水面に映った影のように揺れている。');","KWA();","EEN('NULL');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
