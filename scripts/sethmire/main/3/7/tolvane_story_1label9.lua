local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それに、蓮司のやつ……ゆうべから、俺にだ\nけ妙に冷てえんだよな。');","KWA();","NAM('セスマイア');","MES('昔は、あんなふうに笑うやつじゃなかったの\nに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('$OWNER');","NAR('寂しそうに梢を見上げる横顔に、かける言葉\nが見つからなかった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
