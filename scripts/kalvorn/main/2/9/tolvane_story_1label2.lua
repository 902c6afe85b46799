local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(これなら、きっと編集長にも文句は言われ\nない……はず)');","KWA();","NAM('$OWNER');","NAR('誰もいなくなった編集部の灯りを消して、私\nは会社を後にした。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
