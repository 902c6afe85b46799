local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct162.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('モデルの僕を好きでいてくださる方には、申\nし訳ないと思います。');","KWA();","NAM('オルラヴィン');","MES('でも、嘘はつきたくないんです。');","KWA();","NAM('オルラヴィン');","MES('僕がここにいるのは、その人に出会うためだ\nと思うから。');","KWA();","EEN('label6');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
