local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぎになろうと構わぬ。俺がひと睨みすれば\n皆すぐに黙る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それがいちばん困るんです！');","KWA();","EEN('label5');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
