local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(か、彼女って……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(違うのに。今日はただ、お返しをもらって\nるだけで……)');","KWA();","NAM('$OWNER');","NAR('聞こえてきたひそひそ声に、頬がかっと熱く\nなる。');","KWA();","EEN('label10');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
