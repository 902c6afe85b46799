local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('注文した料理がひととおり片づいた頃、カル\nヴォルンさんがグラスを置いた。');","KWA();","NAM('カルヴォルン');","MES('では、軍議を始める。$FIRSTNAME、お前も聞い\nておけ。');","KWA();","EEN('label2');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
