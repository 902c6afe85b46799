local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。すっかり遅くなってし\nまって……。');","KWA();","EEN('label3');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
