local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02c_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは黙ったまま、家の裏手を指\nさした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(裏……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、待ってください！');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
