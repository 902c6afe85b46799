local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('は、はいっ！');","KWA();","NAM('$OWNER');","NAR('「おーい、家主さん！\u3000朝飯まだかー！\u3000腹\nが減って死にそうだ！」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、今行きます！');","KWA();","EEN('label5');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
