local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('カルヴォルン');","MES('捜したぞ、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('耳元で響いた声に、私は飛び上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃあっ！？');","KWA();","EEN('label13');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
