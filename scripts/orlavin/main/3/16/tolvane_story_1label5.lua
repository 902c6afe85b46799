local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。困ったときは、必ずオルラヴィン\nさんを呼びます。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
