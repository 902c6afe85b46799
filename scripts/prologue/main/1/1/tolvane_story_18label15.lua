local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('もう、いったいどうなってるの！？');","KWA();","NAM('$OWNER');","NAR('嵐の夜を境に、私の平凡な毎日は、跡形もな\nく消えてしまった。');","KWA();","NAM('$OWNER');","NAR('遠い時代からやってきた、四人の武人たちと\n一緒に――');","KWA();","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
