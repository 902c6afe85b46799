local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('今夜お持ちした写しも、古文書も、城跡も、\n雷の記録も、調べ尽くしました。');","KWA();","NAM('榊');","MES('ですが、帰る手立ては、何ひとつ見つかって\nおりません。');","KWA();","EEN('label5');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
