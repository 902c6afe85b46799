local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今朝、改めて読み返したのです。');","KWA();","NAM('タムリゼル');","MES('すると、文が変わっていました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label5');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
