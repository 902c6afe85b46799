local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、話して。何があったの？');","KWA();","NAM('オルラヴィン');","MES('ゆっくりでいい。最後まで、聞くから。');","KWA();","EEN('label13');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
