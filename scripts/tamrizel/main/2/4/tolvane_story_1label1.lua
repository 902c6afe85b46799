local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大急ぎで着替えて台所へ行くと、タムリゼル\nさんは本当にそこで待っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さてと、朝ごはん……あっ、卵がない！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべのオムライスで、卵を全部使いきっ\nちゃったんだ……)');","KWA();","EEN('label2');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
