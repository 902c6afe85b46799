local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺の袖をつかんでおれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('カルヴォルン');","MES('放すでないぞ。この人出で、二度も探させる\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(袖をつかむくらいなら、手をつなぐより恥\nずかしくないよね)');","KWA();","EEN('label10');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
