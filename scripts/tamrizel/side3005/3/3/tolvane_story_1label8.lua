local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……改めて、伺いましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。これを、受け取ってくださ\nい。');","KWA();","NAM('$OWNER');","NAR('リボンをかけた箱を、両手でまっすぐに差し\n出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('甘さ控えめの、ビターチョコです。タムリゼ\nルさんに食べてほしくて、作りました。');","KWA();","NAM('$OWNER');","NAR('あの人はしばらく箱を見つめて、それから静\nかに受け取った。');","KWA();","EEN('NULL');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
