local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct138.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('榊');","MES('俺は榊。君の教育係を任されてる。わからな\nいことは何でも聞いて。');","KWA();","NAM('榊');","MES('ある嵐の夜にね、お城を守っていた四人の家\n臣が消えたんだって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんなら、あの四人のことも……きっと\n何かわかるはず)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
