local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('昨日のは、残さず食べてくれたんだね。');","KWA();","NAM('オルラヴィン');","MES('空っぽのお弁当箱を見たら嬉しくて、今日も\n張り切って作ったんだ。');","KWA();","EEN('label5');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
