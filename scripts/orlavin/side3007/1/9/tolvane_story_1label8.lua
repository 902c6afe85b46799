local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言いながらも、私の目はもう桃色のお団子に\n吸い寄せられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一本くらいなら、いいよね)');","KWA();","EEN('label9');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
