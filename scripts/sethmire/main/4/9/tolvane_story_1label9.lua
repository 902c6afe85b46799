local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(私のやり方で、戦う……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この編集部で書けないなら、書かせてくれ\nる編集部へ行けばいい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……人事部に、相談してみよう。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
