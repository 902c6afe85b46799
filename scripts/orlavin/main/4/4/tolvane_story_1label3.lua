local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それより、膝の具合はいかがです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、どうしてそれを……。');","KWA();","NAM('タムリゼル');","MES('ゆうべ、セスマイアが一部始終を話しており\nました。');","KWA();","EEN('label4');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
