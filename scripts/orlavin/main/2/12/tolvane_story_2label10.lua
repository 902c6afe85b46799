local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAME、眠る前に少しだけ話をしてもいい\nかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう、部屋までついてきて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……長話はなしですよ。');","KWA();","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
