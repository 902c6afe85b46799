local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日の戦に、何を持っていくか。茶を飲みな\nがら、決めればよい。');","KWA();","NAM('タムリゼル');","MES('蓮司の茶は、城の茶坊主にも劣りません。');","KWA();","NAM('$OWNER');","NAR('褒められた榊さんが、照れくさそうに目を伏\nせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を持っていくか、か……)');","KWA();","EEN('label12');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
