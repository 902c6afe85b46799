local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct11.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('？？？');","MES('道が見えん……。誰か、灯りを！');","KWA();","NAM('？？？');","MES('この光……ただの雷ではないぞ！');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
