local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('戻ったか。遅いぞ、二人とも。');","KWA();","NAM('カルヴォルン');","MES('祝いだ。今宵は宴を開く。');","KWA();","NAM('$OWNER');","NAR('居間の卓袱台には、ごちそうが所狭しと並ん\nでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('祝いって……何のお祝いですか？');","KWA();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
