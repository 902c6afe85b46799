local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":["sound/qk_02_04_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('守るつもりが、また君に助けられちまった。');","KWA();","NAM('セスマイア');","MES('俺はいつも、君を怒らせて、困らせてばっか\nりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに、言わないでください。');","KWA();","NAM('$OWNER');","NAR('私を抱く腕が、かすかに震えている。');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
