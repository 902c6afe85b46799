local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('(……話し相手、か。冗談のつもりだったん\nだけどな)');","KWA();","NAM('$OWNER');","NAR('庭に出て、二階を見上げた。$FIRSTNAMEちゃん\nの部屋は、もう暗い。');","KWA();","NAM('$OWNER');","NAR('次に眠れねえ夜があったら、今度こそほんと\nに話し相手を頼んでみようか。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
