local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('大丈夫。君の味方は、この部屋にこれだけい\nるんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。まっすぐ、伝えてきます。');","KWA();","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
