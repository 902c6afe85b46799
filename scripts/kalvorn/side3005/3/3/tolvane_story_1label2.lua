local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……！？');","KWA();","NAM('$OWNER');","NAR('拭こうとした手首を掴まれたかと思うと、温\nかい唇が触れていた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが、私の指についたチョコ\nを舐め取ったのだ。');","KWA();","EEN('label3');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
