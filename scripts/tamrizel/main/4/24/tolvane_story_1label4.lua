local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あれよあれよという間に、私は鞍の上に横座\nりに乗せられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(高い……！\u3000馬の背中って、こんなに高い\nんだ)');","KWA();","NAM('$OWNER');","NAR('手綱を握ったタムリゼルさんが、馬の首を優\nしく撫でる。');","KWA();","EEN('label5');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
