local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('人が多いね。はぐれないよう、手をつないで\nもいいかな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……は、はい。');","KWA();","NAM('オルラヴィン');","MES('よかった。これで、もう迷子にならないね。');","KWA();","EEN('label11');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
