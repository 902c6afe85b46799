local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……昨夜の、隣の女のことだ。');","KWA();","NAM('カルヴォルン');","MES('あれは口が軽い。この家のことは、みだりに\n話すでないぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、まだコルダヴィルさん\nのこと気にしてたんだ)');","KWA();","EEN('label3');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
