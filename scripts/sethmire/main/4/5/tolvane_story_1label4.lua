local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主が寝坊とは、感心しませんね。');","KWA();","NAM('タムリゼル');","MES('朝餉の支度は、私がしておきました。冷めな\nいうちに、食べなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、ごはんを……？');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
