local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……あれ？\u3000今、後ろで物音がしたような。');","KWA();","NAM('$OWNER');","NAR('振り返ると、門柱の陰から、見覚えのある大\nきな背中がはみ出していた。');","KWA();","EEN('label16');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
