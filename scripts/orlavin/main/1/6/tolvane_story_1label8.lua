local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……ふふっ、あははは！');","KWA();","NAM('$OWNER');","NAR('お腹を抱えて、心の底からおかしそうに笑っ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、笑いごとじゃありません！');","KWA();","NAM('オルラヴィン');","MES('ごめん、ごめん。女の子に突き飛ばされたの\nなんて、生まれて初めてだよ。');","KWA();","NAM('$OWNER');","NAR('目尻の涙をぬぐいながら、床からゆっくりと\n立ち上がる。');","KWA();","EEN('label9');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
