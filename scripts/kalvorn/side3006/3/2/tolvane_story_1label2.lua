local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('外国か。海の向こうにも、国があるのだった\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。飛行機なら、半日もかからずに着く国\nもありますよ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはまぶしげに目を細めた。');","KWA();","EEN('label3');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
