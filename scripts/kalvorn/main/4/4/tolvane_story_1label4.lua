local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。もう一度、よく見せよ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは写真を明かりのほうへ向\nけると、じっと目を凝らした。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
