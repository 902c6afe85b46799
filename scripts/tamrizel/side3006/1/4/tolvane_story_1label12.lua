local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('何か言い返す前に、櫛の歯がそっと髪に触れ\nた。');","KWA();","NAM('$OWNER');","NAR('思っていたよりずっと優しい手つきで、髪が\n梳かれていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……くすぐったい)');","KWA();","NAM('$OWNER');","NAR('窓からの朝日が、机に積まれた本の背を照ら\nしていた。');","KWA();","EEN('label13');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
