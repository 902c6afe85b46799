local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、本当に家族に見送られてる\nみたい)');","KWA();","NAM('$OWNER');","NAR('私はベランダへ小さく手を振ってから、駅へ\nと歩き出した。');","KWA();","EEN('NULL');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
