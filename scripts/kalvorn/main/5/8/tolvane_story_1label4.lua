local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私には、お城のこともお殿様のことも、わか\nりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、帰りたいっていう気持ちなら、少し\nはわかる)');","KWA();","EEN('label5');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
