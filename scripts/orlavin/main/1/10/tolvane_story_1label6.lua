local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct138.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('榊');","MES('この辺りの古いお城には、嵐の夜に四人の家\n臣が消えたって言い伝えがあるんだ。');","KWA();","NAM('榊');","MES('わからないことがあったら、何でも聞いて。\n俺も力になるから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんなら、あの四人のことも……きっと\n何かわかるはず)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
