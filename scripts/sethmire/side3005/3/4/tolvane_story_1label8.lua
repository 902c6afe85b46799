local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なんか、すげえ嬉しい。');","KWA();","NAM('$OWNER');","NAR('はにかんだその顔は、今まで見たどの笑顔よ\nりも、子どもみたいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、嬉しいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸の奥が、じんわり温かい)');","KWA();","EEN('label9');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
