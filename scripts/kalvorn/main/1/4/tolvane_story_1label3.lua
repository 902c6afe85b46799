local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('セスマイアさんが、いきなり座布団を蹴って\n立ち上がった。');","KWA();","NAM('セスマイア');","MES('じっとしてなんかいられるか。$FIRSTNAME、城\nはどっちの方角だ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください。お城まで走っていくつ\nもりですか？');","KWA();","EEN('label4');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
