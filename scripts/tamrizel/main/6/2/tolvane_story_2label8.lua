local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('主を待たせた家臣に、許される道は一つきり\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……。まさか、自分で……)');","KWA();","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
