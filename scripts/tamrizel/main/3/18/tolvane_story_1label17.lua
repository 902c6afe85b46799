local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは立ち上がると、静かに家の\n中へ戻っていった。');","KWA();","NAM('$OWNER');","NAR('一人残された軒下で、私は雨に煙る庭を眺め\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る道が見つかる、その日までは……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その日が来たら、タムリゼルさんは行って\nしまうんだ)');","KWA();","NAM('$OWNER');","NAR('胸の奥が、雨に冷やされたように痛んだ。');","KWA();","EEN('NULL');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
