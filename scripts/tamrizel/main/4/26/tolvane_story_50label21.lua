local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('身体が、金縛りにあったように動かない。');","KWA();","EEN('label22');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
