local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……どこです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('右です。あ、反対です。');","KWA();","NAM('タムリゼル');","MES('見えぬものは、ぬぐえません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(かわいい……なんて、言ったら怒られるよ\nね)');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
