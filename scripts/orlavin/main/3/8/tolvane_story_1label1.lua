local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ボックス席の奥には、セスマイアさんとタム\nリゼルさんが並んで座っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、お待たせしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人とも、服が違うだけで別人みたい)');","KWA();","EEN('label2');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
