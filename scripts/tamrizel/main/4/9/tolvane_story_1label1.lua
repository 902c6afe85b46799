local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct110.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('意に沿わぬ主のもとでも、あなたは務めを投\nげ出さなかった。');","KWA();","NAM('タムリゼル');","MES('務めを投げ出さぬことのほうが、よほど難し\nい。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
