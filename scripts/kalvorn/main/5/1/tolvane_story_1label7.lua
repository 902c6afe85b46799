local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの夜、城を囲む敵は川向こうに陣を張って\nおりました。');","KWA();","NAM('タムリゼル');","MES('殿は、まだあの城で戦っておられるかもしれ\nぬのです。');","KWA();","EEN('label8');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
