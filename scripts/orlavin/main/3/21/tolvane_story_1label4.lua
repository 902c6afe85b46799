local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('彼女から、手を離してもらえますか。');","KWA();","NAM('オルラヴィン');","MES('この人は、僕の大切な人なんです。');","KWA();","NAM('オルラヴィン');","MES('今すぐ立ち去るなら、見逃してあげます。');","KWA();","NAM('オルラヴィン');","MES('……聞こえませんでしたか？');","KWA();","EEN('label5');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
