local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人はぺこりと頭を下げると、逃げるように\n人混みの中へ消えていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行っちゃいましたね。');","KWA();","NAM('$OWNER');","NAR('遠巻きに見ていた人たちから、小さなどよめ\nきが起こる。');","KWA();","EEN('label7');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
