local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f4a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('カルヴォルン、俺も乗せてくれ。塔まで走る\nより早えだろ。');","KWA();","NAM('セスマイア');","MES('オルラヴィンとタムリゼルは、あとから歩い\nて追いかけるってさ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、カルヴォルンさんの後ろ\nに身軽に飛び乗った。');","KWA();","NAM('カルヴォルン');","MES('振り落とされるでないぞ。');","KWA();","EEN('label4');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
