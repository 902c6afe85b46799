local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、ちょっと目を閉じていて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$OWNER');","NAR('言われるままに目を閉じると、隣にいる人の\n気配がかすかに動いた。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
