local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが、ふいに足を止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん？');","KWA();","NAM('カルヴォルン');","MES('ひと月前、お前は夜ごと台所に立っておった\nな。');","KWA();","NAM('カルヴォルン');","MES('あれほどの手間をかけた礼が、一日の供だけ\nでは釣り合わん。');","KWA();","EEN('label9');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
