local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('算術を、やり直しておるのだ。嵐が来るゆえ\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やり直し……？');","KWA();","NAM('カルヴォルン');","MES('お前は何も案ずるな。前にも、そう申したは\nずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(案ずるな、と言う時のこの人は、いつも何\nかを隠してる)');","KWA();","EEN('label6');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
