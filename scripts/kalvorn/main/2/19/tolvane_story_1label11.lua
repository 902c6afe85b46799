local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('貴様……榊か。我らが城の、軍師殿ではない\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ぐ、軍師……！？\u3000榊さんが！？');","KWA();","EEN('label12');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
