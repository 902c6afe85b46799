local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違いますっ！');","KWA();","NAM('$OWNER');","NAR('思わず身を乗り出した拍子に、膝が卓にぶつ\nかって、湯のみがまた跳ねた。');","KWA();","EEN('label13');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
