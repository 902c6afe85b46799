local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('カーテンの隙間から差し込む朝の光で、私は\n目を覚ました。');","KWA();","NAM('$OWNER');","NAR('明け方になって、いつの間にか眠ってしまっ\nていたらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ん……なんだか、すぐ近くから誰かに見ら\nれているような……)');","KWA();","EEN('label9');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
