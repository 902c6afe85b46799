local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(うん、今日の卵焼きは上出来だね)');","KWA();","NAM('オルラヴィン');","MES('(それにしても、$FIRSTNAMEが下りてこない。\n目覚ましは、とっくに鳴っていたのに)');","KWA();","NAM('オルラヴィン');","MES('(冷めてしまう前に、呼びに行こうかな)');","KWA();","EEN('label5');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
