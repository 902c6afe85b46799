local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夢も見ないほど深く眠っていた私を、遠くか\nら誰かの声が呼んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ん……目覚まし、まだ鳴ってないよね……)');","KWA();","EEN('label5');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
