local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(気づけば、まだ手をつないだまま……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('走ってきたせいでしょうか。セスマイアさん\nの手、あったかいです。');","KWA();","EEN('label13');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
