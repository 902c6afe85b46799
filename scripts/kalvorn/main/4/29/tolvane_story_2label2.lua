local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(唇に、まだ温もりが残っている)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このあと、どんな顔をして隣を歩けばいい\nのかわからない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも……この人のそばを、離れたくない)');","KWA();","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
