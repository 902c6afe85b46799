local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('ゼンブロート');","MES('……あなた、何者なの。警備員を二人も、素\n手で。');","KWA();","NAM('カルヴォルン');","MES('名なら先ほど名乗った。柊カルヴォルン。こ\nやつの主だ。');","KWA();","NAM('ゼンブロート');","MES('柊……。見出しを変えたのは、あなたなの？');","KWA();","EEN('label2');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
