local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前のせいなどではない。');","KWA();","NAM('カルヴォルン');","MES('将に刃を向けたのは、こやつ自身の咎だ。ど\nけ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
