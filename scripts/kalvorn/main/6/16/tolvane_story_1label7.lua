local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。でも、カルヴォルンさんが砂\n糖と塩を……。');","KWA();","NAM('$OWNER');","NAR('朝の家に、私の笑い声が久しぶりに明るく響\nいた。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、笑うでない。……だが、悪くない\n朝だ。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
