local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct91.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('雲の切れ間から、朝の光が差し込んでくる。');","KWA();","NAM('$OWNER');","NAR('野原を渡る風が、濡れた草をそっと揺らして\nいった。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
