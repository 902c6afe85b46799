local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(私も、あの人と一緒に行きたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前でも、あの人がいるなら)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、そんなこと、許されるのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が行ったら、また世界が変わってしまう\nかもしれない)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
