local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもならすぐ何か話しかけてくるのに、\n珍しい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(横顔が、いつになく真剣……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(剣の稽古をしているときも、こんな顔なの\nかな)');","KWA();","NAM('$OWNER');","NAR('さらさらと筆の走る音だけが、静かな部屋に\n響いていた。');","KWA();","EEN('label15');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
