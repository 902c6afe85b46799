local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この服は、家主殿の従兄殿のものと聞いてお\nります。何か障りがありますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(確かに、皆さん袖も裾も、ちょっと足りて\nないかも)');","KWA();","EEN('label11');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
