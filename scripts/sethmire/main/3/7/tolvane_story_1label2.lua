local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('仰せのとおりに。服は明日、私が見繕って参\nります。');","KWA();","NAM('榊');","MES('ただしその前に、皆さんには髪を切っていた\nだきます。');","KWA();","EEN('label3');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
