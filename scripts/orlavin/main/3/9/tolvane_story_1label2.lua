local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('昨夜決めたとおり、我らはこの地で生きる。');","KWA();","NAM('カルヴォルン');","MES('ならば、いつまでも家主の世話になってはお\nれん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、世話だなんて……。');","KWA();","EEN('label3');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
