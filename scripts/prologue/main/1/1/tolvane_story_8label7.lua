local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('見られて困るものでも隠しているのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう意味じゃありません。とにかく、向\nこうを向いててください！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは怪訝そうに眉を寄せなが\nらも、しぶしぶ背を向けてくれた。');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
