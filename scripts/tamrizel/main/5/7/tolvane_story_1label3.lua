local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('席に戻ったとたん、膝から力が抜けて、椅子\nにへたり込んでしまった。');","KWA();","NAM('$OWNER');","NAR('異動は、覆らなかった。');","KWA();","NAM('$OWNER');","NAR('それなのに、胸の中は不思議なほど晴れやか\nだった。');","KWA();","EEN('label4');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
