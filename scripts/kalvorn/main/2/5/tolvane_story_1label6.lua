local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その間、この屋敷は我らが守る。誰が来よう\nと、戸を開けてはならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、それは助かります。宅配便も、今日は来\nないはずなので。');","KWA();","NAM('カルヴォルン');","MES('タクハイビン……また妙な言葉が出てきた。\nまあよい。');","KWA();","EEN('label7');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
