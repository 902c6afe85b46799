local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('城跡までは、少し歩くね。馬はどうするんだ\nい？');","KWA();","NAM('オルラヴィン');","MES('あの子も、僕らと一緒に来たんだ。置いては\nいけないよ。');","KWA();","EEN('label9');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
