local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct65.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おかえり、$FIRSTNAME！\u3000待ちくたびれて、腹\nが鳴りっぱなしだぜ。');","KWA();","EEN('label11');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
