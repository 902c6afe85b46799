local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主！\u3000話がある！');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、聞いておるのか！');","KWA();","NAM('$OWNER');","NAR('湯殿の戸が、勢いよく開け放たれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！？\u3000カルヴォルンさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここ、お風呂です！\u3000出ていってください！');","KWA();","EEN('label8');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
