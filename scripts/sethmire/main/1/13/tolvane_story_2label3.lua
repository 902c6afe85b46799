local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":["sound/qk_02_01_16.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('君みたいな子をほっとくなんて、この時代の\n男はよっぽど見る目がないんだな。');","KWA();","NAM('セスマイア');","MES('……でも、もし誰かいるって言われたら、そ\nれはそれで面白くない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('面白くないって……。');","KWA();","NAM('$OWNER');","NAR('背中越しに伝わるぬくもりに、胸がまたどき\nりと跳ねた。');","KWA();","STO('0');","EEN('label4');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
