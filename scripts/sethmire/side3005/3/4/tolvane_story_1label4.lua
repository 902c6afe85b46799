local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二つ、三つと、マカロンはあっという間に消\nえていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに急がなくても、誰も取ったりしませ\nんよ。');","KWA();","NAM('$OWNER');","NAR('私が笑うと、セスマイアさんは口をもぐもぐ\nさせながら首を振った。');","KWA();","EEN('label5');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
